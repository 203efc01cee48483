#pragma once
// The view: the working copy of the game and the entry state, and the hub that every click and
// game command reaches. Its operations are defined beside the subsystem they belong to:
//   play/envoy_view.cpp        taking a game over, storing it back, finishing a built game
//   play/view_geometry.cpp     map geometry and hit testing
//   play/view_history.cpp      the game's history
//   play/adjudicate.cpp,
//   play/results_report.cpp    adjudication and the results report
//   entry/*.cpp                clicks, commands and their state, movement orders, moves list
//   phases/*.cpp               phase driver, retreats/builds/disbands, coasts, editor, reports

#include <array>
#include <optional>
#include <string>

#include "game/entry_mode.h"
#include "game/entry_state.h"
#include "game/game_state.h"
#include "game/order_table.h"
#include "game/platform.h"
#include "game/province_index.h"
#include "game/season_outcome.h"
#include "history/history_step.h"
#include "map/province_regions.h"
#include "play/envoy_doc.h"
#include "play/game_play.h"

namespace envoy {

class Rules;

// Enabled and checked state of one command at an idle update.
struct CommandState {
    bool enabled = false;
    bool checked = false;
    bool operator==(const CommandState&) const = default;
};

class CEnvoyView : public GameState, public OrderTable {
public:
    CEnvoyView(CEnvoyDoc& document, Platform& platform);
    CEnvoyView(const CEnvoyView&) = delete;
    CEnvoyView& operator=(const CEnvoyView&) = delete;

    CEnvoyDoc& Document() { return m_document; }
    const CEnvoyDoc& Document() const { return m_document; }

    // --- Taking a game over and storing it back ---
    void OnInitialUpdate();
    // The document's game into the working copy: position, season, pending lists and map
    // geometry; the entry state is the caller's.
    void CopyFromDocument();
    // Every call is a step of the game's history; Adjudicate passes its orders and report.
    void StoreToDocument(AdjudicationRecord adjudication = {});
    // A store point and then the next prompt, with the season's advance it may make due: one
    // step of the history, which ends after both.
    void StoreAndPromptNextPhase(AdjudicationRecord adjudication = {});
    void FinishBuilding(int seasonRadioIndex, int yearIndex);
    // GameState::FindProvince's answer from the index of the names built when the game was
    // taken over (the working copy's names change only then).
    int FindProvince(std::string_view abbrev) const { return m_provinceIndex.Find(*this, abbrev); }

    // --- Map geometry and hit testing ---
    void SetUpMapGeometry();
    void BuildProvinceRegions();
    std::string ProvinceAtPoint(int x, int y) const;
    MapRect UnitRect(int province) const;
    void RedrawUnit(int province);
    void ShowBuildBar(bool show);

    // --- Pointer and clicks (points in map coordinates) ---
    void OnMouseMove(int x, int y);
    void OnLButtonDown();
    void OnLButtonDblClk();
    void OnRButtonDown();
    void OnContextMenu();
    bool ShowsProvinceCursor() const { return !m_hoverProvince.empty(); }
    void BuildClick();
    // A key typed while the map has the focus: letters name a province as a click would,
    // the other keys stand for commands ('\r' Enter, 27 Escape, '\b' Backspace, ...).
    void OnKeyTyped(char key);

    // --- Commands ---
    void EnterMove();
    void ResetMove();
    void OnSupports();
    void OnConvoys();
    // The unit's pop-up menu: a hold for it, or a move whose destination the next click names.
    void OnHoldOrder();
    void OnMoveOrder();
    void OnDeleteOrder();
    void OnBack();
    void OnForward();
    void OnFastEntry();
    // The enabled and checked state of a command that the view decides (the table of command
    // states, Build Bar buttons included); framework commands are the window layer's.
    CommandState UpdateCommand(int id) const;

    // --- The game's history (play/view_history.cpp) ---
    // Shows position 0..StepCount() of the history through the transfer that Open uses, the
    // orders of an adjudication that follows it entered again. False when it did not move.
    bool GoToHistoryPosition(int position);
    // The tool tip of Back or Forward: what it would undo or redo.
    std::string HistoryPrompt(int id) const;

    // --- Movement orders and the Moves list ---
    // Enters the order of the entry line, or refuses it with a message.
    void AddMoveOrder();
    // The same, except that an order of a unit that already has one replaces the old one under
    // its number: what Enter does when the user re-orders a unit on the map.
    void EnterOrReplaceMoveOrder();
    // Under rules that take a fleet's coast with its move, the entry line's move of a fleet that
    // could reach either coast of its destination asks which one is meant.
    void AskCoastOfClickedMove();
    // The number of the order of the unit in the province, 0 when it has none.
    int OrderNumberOf(int province) const;
    // Removes the unit's order, as Delete Move does with its line selected.
    void DeleteOrderOf(int province);
    // The orders entered so far become the document's: what Save keeps.
    void KeepEnteredOrders();
    void RejectMove(const std::string& message);
    void DrawMoveNumber(int n);
    // Adds order `number` to the moves list as "number. line".
    void MovesAppendOrder(int number, std::string_view line);
    void MovesSelectLine(int line);
    // Lists the orders from `number` on again, after their lines changed.
    void MovesListFrom(int number);
    void OnDeleteMove();
    void DeleteMoveOrder(int line);
    void ClearMoves();
    void CloseMovesDialog();
    // Delete Move, Start again and Adjudicate act only while no position is being edited.
    bool MovesCommandsEnabled() const;
    // Before the orders being entered are thrown away (New, Open, Build, Exit, Back): true when
    // there are none or the user agrees to discard them, false when the user keeps them.
    bool ConfirmDiscardEnteredOrders();

    // --- Adjudication ---
    // The rules the document's game is played by.
    const Rules& PlayedRules() const;
    void Adjudicate();
    // Shows the results report and returns its text.
    std::string BuildResultsReport();
    // After a Fall retreat changed the builds and disbands owed, the Results window says what
    // now applies below the report, which still tells what the movement left.
    void ShowAdjustmentsAfterRetreats();
    void ComputeRetreatOptions(int retreat);

    // --- Phases ---
    void NextPhasePrompt();
    void PromptBuild();
    void PromptDisband();
    void AdvanceSeason();
    void EnterRetreat();
    // The answers Yes to "Is this a Disband ?" and "Is this a 'No Build' ?" give, asked for
    // directly: the retreating unit at the top of the list is disbanded, the build at the top of
    // the list given up.
    void DisbandRetreatingUnit();
    void WaiveBuild();
    // Under the standard rules, once the last retreat is answered: centres change hands.
    void FinishStandardRetreats(bool simultaneous);
    void EnterDisband();
    void EnterBuild();
    // The coast of a unit that has just come to a province with two, decided by where it came
    // from; from where both coasts are in reach a fleet is asked (`answer` when it is given).
    void SelectCoast(int province, int source, Coast answer = Coast::kNone);
    // The coast question SelectCoast asks a unit of the type coming from `source`, if any.
    std::optional<int> CoastQuestion(int province, int source, int unitType) const;
    // The unit in the province on the coast named, without a question (an army: the army's list).
    void PutOnCoast(int province, Coast coast);
    void CoastIconPosition(int province);
    // The units that moved into a province with two coasts by the season's order lines take
    // their coast. Rules that take a fleet's coast with its move do so at the adjudication, once
    // the dislodged units' ways out are known, and keep it then; the others at the season's end.
    void SettleArrivedCoasts();

    // --- Position editor ---
    void BuildGame();
    void ModifyGame();
    void SelectBuildUnit(int id);
    void SelectBuildCentre(int id);
    CommandState UpdateBuildBarButton(int id) const;
    void PlaceOnBoard();
    void SetCentreOwner(int power);
    void RemoveFromBoard();
    void CommitBuiltGame();
    // The Building Game dialog's Cancel: the game shown before the editor opened comes back.
    void CancelBuilding();
    void CloseBuildGameDialog();

    // --- Reports, help and rules ---
    void ShowSituation();
    std::string SituationReport() const;
    std::string PowerSituation(int power) const;
    void ShowHelp();
    void ShowRules();

    // --- The view's own state ---
    std::string m_caption;
    std::string m_mode;
    std::string m_entryText;
    std::string m_hoverProvince;
    std::string m_buildGroup;
    std::string m_typedKeys;  // letters typed so far toward a province name
    // What the entry line cannot say about the order it is about to give (its power, coasts, a
    // convoy asked for); taken with the next order entered, and cleared then.
    OrderDetails m_entryDetails;
    int32 m_unitTotal = 0;
    int32 m_buildCommand = 0;
    bool m_supportsEnabled = false;
    bool m_convoysEnabled = false;
    bool m_enterEnabled = false;
    bool m_resetEnabled = false;
    bool m_fastEntry = true;
    MovesDialog* m_pMovesDlg = nullptr;
    BuildGameDialog* m_pBuildGameDlg = nullptr;
    std::optional<EditorSession> m_editorSession;  // while the position editor is open
    ProvinceRegions m_regions;
    bool m_bitmapsLoaded = false;
    // The last adjudicated season, shown on the map until the next order is entered.
    AdjudicationOutcome m_lastOutcome;
    // The Results window of the season last adjudicated: its season, report and reasons.
    struct ShownResults {
        std::string season;
        std::string report;
        SeasonFailures failures;
    };
    ShownResults m_results;
    ProvinceIndex m_provinceIndex;

    // The window system, and message boxes with the program's caption and exclamation icon.
    Platform& Ui() { return m_platform; }
    void Tell(const std::string& text);
    bool Ask(const std::string& text);

private:
    // The operations below are reached through GamePlay, which checks the game after them.
    friend class GamePlay;
    // The order as the line says it, without handing the orders to the document. A line that
    // the order value cannot say as written (a name of no province) is still taken as written.
    PlayResult TakeOrder(const Order& entered, const std::string& line, EarlierOrder earlier);
    // The entry line entered as AddMoveOrder and Enter do, a refusal told.
    void EnterLine(EarlierOrder earlier);
    PlayResult TakeRetreat(int destination, Coast coast);
    PlayResult TakeBuild(int province, int unitType, Coast coast);
    PlayResult TakeDisband(int province);
    PlayResult MoveInHistory(int position, EnteredOrders entered);
    void AdjudicateSeason();
    // The Moves list's selected line deleted, with its renumbering and selection.
    void DeleteSelectedMove();
    // The unit the entry line names when it names nothing else yet, 0 otherwise.
    int UnitBeingOrdered() const;
    // The orders the document keeps for its season, entered again as they were numbered.
    void EnterKeptOrders();
    // A store point's step of the history is described from the document, which still holds the
    // position before it, and the working game, which already holds the one after it: no copy
    // of either is taken. Nothing for the advance of a position the history shows again.
    std::optional<PendingHistoryStep> DescribeHistoryStep(AdjudicationRecord&& adjudication) const;
    void RecordHistoryStep(PendingHistoryStep pending);

    CEnvoyDoc& m_document;
    Platform& m_platform;
};

}  // namespace envoy
