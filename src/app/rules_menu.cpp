/*
 * Builds an exclusive Rules submenu with two checkable items that follow the document's rule set.
 * Choosing an item sets the game's rules, stores the choice in the settings, re-checks the items
 * and runs the change callback. ApplyLastChoice writes the stored choice straight into a new
 * document's extensions.
 */
#include "app/rules_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <QString>
#include <string>

#include "app/qt_text.h"

namespace envoy::qt {
namespace {

const QString kSettingsKey = QStringLiteral("Settings/Rules");

RuleSet LastChosenRules() {
    const auto name = FromQt(QSettings().value(kSettingsKey).toString());
    // A missing or unrecognised stored name falls back to Classic.
    return RuleSetNamed(name).value_or(RuleSet::kClassic);
}

void RememberRules(RuleSet rules) {
    QSettings().setValue(kSettingsKey, ToQt(RuleSetName(rules)));
}

}  // namespace

RulesMenu::RulesMenu(QMenu* parent, CEnvoyDoc& document, std::function<void()> changed)
    : QObject(parent), m_document(document), m_changed(std::move(changed)) {
    QMenu* menu = parent->addMenu(tr("R&ules"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    m_classic = menu->addAction(tr("&Classic"));
    m_standard = menu->addAction(tr("&Standard"));
    m_classic->setStatusTip(tr("Adjudicate this game by Envoy's classic passes"));
    m_standard->setStatusTip(tr("Adjudicate this game by the standard rules of the game"));
    for (QAction* action : {m_classic, m_standard}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    connect(m_classic, &QAction::triggered, this, [this] { Choose(RuleSet::kClassic); });
    connect(m_standard, &QAction::triggered, this, [this] { Choose(RuleSet::kStandard); });
    Update();
}

void RulesMenu::Update() {
    const bool standard = GameRules(m_document) == RuleSet::kStandard;
    // Each item is set from the document's state rather than from the click, so the menu also
    // follows rules changed elsewhere.
    if (m_standard->isChecked() != standard) {
        m_standard->setChecked(standard);
    }
    if (m_classic->isChecked() == standard) {
        m_classic->setChecked(!standard);
    }
}

void RulesMenu::ApplyLastChoice() {
    // This writes through the extensions rather than SetGameRules, and it neither stores the
    // choice again nor runs the change callback.
    WriteRuleSet(m_document.Extensions(), LastChosenRules());
    Update();
}

void RulesMenu::Choose(RuleSet rules) {
    SetGameRules(m_document, rules);
    RememberRules(rules);
    Update();
    // The callback may be empty.
    if (m_changed) {
        m_changed();
    }
}

}  // namespace envoy::qt
