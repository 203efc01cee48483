#pragma once
// Actions > Rules: the rule set of the game on screen (Classic or Standard), and the user's last
// choice, kept in the settings, which a new game takes.

#include <QObject>
#include <functional>

#include "game/rule_set.h"
#include "play/envoy_doc.h"

class QAction;
class QMenu;

namespace envoy::qt {

class RulesMenu : public QObject {
public:
    // Adds the submenu to `parent`; `changed` runs after the user has chosen other rules.
    RulesMenu(QMenu* parent, CEnvoyDoc& document, std::function<void()> changed);

    // Checks the item of the game's rule set.
    void Update();
    // Gives a new game the rules last chosen; a new game is not thereby modified.
    void ApplyLastChoice();

    QAction* ClassicAction() const { return m_classic; }
    QAction* StandardAction() const { return m_standard; }

private:
    void Choose(RuleSet rules);

    CEnvoyDoc& m_document;
    std::function<void()> m_changed;
    QAction* m_classic = nullptr;
    QAction* m_standard = nullptr;
};

}  // namespace envoy::qt
