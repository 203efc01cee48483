// The view's side of the game's history: a step recorded at each store point, and a position of
// the history shown again on Back, Forward and the Game Record.
#include <algorithm>

#include "game/command_ids.h"
#include "game/game_file.h"
#include "game/position.h"
#include "history/step_description.h"
#include "play/envoy_view.h"

namespace envoy {
namespace {

// What the store point that just ran was, from the entry mode it ran in: the answer to a
// prompt, a committed position, the season's advance or else an adjudication.
StepKind KindOfStore(std::string_view mode, const GameState& before, const GameState& after) {
    if (mode == EntryMode::kBuildGame) {
        return StepKind::Edit;
    }
    if (before.m_season != after.m_season || before.m_year != after.m_year) {
        return StepKind::Advance;
    }
    if (mode == EntryMode::kGetRetreat) {
        return StepKind::Retreat;
    }
    if (mode == EntryMode::kGetBuild) {
        return StepKind::Build;
    }
    if (mode == EntryMode::kGetDisband) {
        return StepKind::Disband;
    }
    return StepKind::Adjudication;
}

}  // namespace

std::optional<PendingHistoryStep> CEnvoyView::DescribeHistoryStep(
    AdjudicationRecord&& adjudication) const {
    const auto& history = m_document.History();
    const GameState& before = m_document;
    const GameState& after = *this;
    PendingHistoryStep pending;
    auto& step = pending.step;
    step.kind = KindOfStore(m_mode, before, after);
    // A position that owed nothing more was recorded only when its advance could not be folded
    // into the step before it, and the advance became the next step. Shown again, the position
    // moves on the same way: that is the step ahead, not a new one that would drop the rest.
    if (step.kind == StepKind::Advance && history.CanGoForward()) {
        return std::nullopt;
    }
    // The advance that ends a season belongs to the answer or adjudication that made it due:
    // one Back takes both back, and no position half-way between them is ever shown.
    if (step.kind == StepKind::Advance && history.CanAmendWithAdvance()) {
        pending.amendsLastStep = true;
        step.advancedTo = SeasonName(after);
        return pending;
    }
    step.season = SeasonName(before);
    step.what = DescribeStep(step.kind, before, after);
    step.orders = std::move(adjudication.orders);
    step.details = std::move(adjudication.details);
    step.report = std::move(adjudication.report);
    step.failures = std::move(adjudication.failures);
    if (history.StepCount() == 0) {
        pending.start = WritePosition(before);
    }
    return pending;
}

void CEnvoyView::RecordHistoryStep(PendingHistoryStep pending) {
    auto& history = m_document.History();
    auto game = WritePosition(m_document);
    if (pending.amendsLastStep) {
        history.AmendWithAdvance(std::move(game), pending.step.advancedTo);
        return;
    }
    pending.step.position = std::move(game);
    history.Record(std::move(pending.start), std::move(pending.step));
}

void CEnvoyView::StoreAndPromptNextPhase(AdjudicationRecord adjudication) {
    StoreToDocument(std::move(adjudication));
    NextPhasePrompt();
}

void CEnvoyView::OnBack() {
    GoToHistoryPosition(m_document.History().Cursor() - 1);
}

void CEnvoyView::OnForward() {
    GoToHistoryPosition(m_document.History().Cursor() + 1);
}

bool CEnvoyView::GoToHistoryPosition(int position) {
    GamePlay play(*this);
    auto result = play.GoTo(position);
    if (result.kind == PlayResult::Kind::kQuestion && Ask(result.message)) {
        result = play.GoTo(position, EnteredOrders::kDiscard);
    }
    return result.Accepted();
}

PlayResult CEnvoyView::MoveInHistory(int position, EnteredOrders entered) {
    auto& history = m_document.History();
    if (position < 0 || position > history.StepCount() || position == history.Cursor()) {
        return PlayResult::Unavailable("The game's history has no such step to go to.");
    }
    // A position being built by hand is left through its own dialog.
    if (m_mode == EntryMode::kBuildGame) {
        return PlayResult::Unavailable("A position is being built.");
    }
    // The orders that the history itself entered again are no work of the user's to lose.
    const int cursor = history.Cursor();
    const bool enteredByHistory =
        cursor < history.StepCount() &&
        std::equal(m_orderLines.begin() + 1, m_orderLines.begin() + 1 + m_orderCount,
                   history.Step(cursor + 1).orders.begin(), history.Step(cursor + 1).orders.end());
    if (!enteredByHistory && m_orderCount != 0 && entered == EnteredOrders::kKeep) {
        return PlayResult::Question(kDiscardEnteredOrders);
    }
    const auto game = ReadPosition(history.PositionAt(position), m_document);
    if (!game) {
        return PlayResult::Unavailable("That step of the game's history cannot be read.");
    }
    static_cast<GameState&>(m_document) = *game;
    // The orders entered in the season left belong to it; the history enters its own again.
    m_document.KeepEnteredOrders({});
    m_document.SetModifiedFlag(true);
    history.MoveTo(position);
    OnInitialUpdate();
    if (position < history.StepCount() &&
        history.Step(position + 1).kind == StepKind::Adjudication &&
        m_mode == EntryMode::kGetMove) {
        const auto& step = history.Step(position + 1);
        for (std::size_t i = 0; i < step.orders.size(); ++i) {
            m_entryText = step.orders[i];
            m_entryDetails = i < step.details.size() ? step.details[i] : OrderDetails{};
            AddMoveOrder();
        }
        m_entryText.clear();
    }
    return PlayResult::Accept();
}

std::string CEnvoyView::HistoryPrompt(int id) const {
    const auto& history = m_document.History();
    if (id == Command::kBack && history.CanGoBack()) {
        return BackPrompt(history.Step(history.Cursor()));
    }
    if (id == Command::kForward && history.CanGoForward()) {
        return ForwardPrompt(history.Step(history.Cursor() + 1));
    }
    return {};
}

}  // namespace envoy
