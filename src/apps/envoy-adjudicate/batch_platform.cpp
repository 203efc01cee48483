/*
 * Carries out the batch platform's dialogs and messages. The moves dialog keeps its lines in a
 * vector, and -1 stands for no selection. Messages go to the error stream as single lines,
 * filtered through a RepeatedRefusals while one is set. Text windows go to the output stream,
 * rewritten in the players' notation once a before-state is set. Each kind of dialog is owned by a
 * unique_ptr, so at most one of each exists at a time.
 */
#include "batch_platform.h"

#include "game/report_notation.h"

namespace envoy::batch {

bool BatchMovesDialog::SetSelection(int line) {
    if (line < 0 || line >= LineCount()) {
        m_selection = -1;
        return false;
    }
    m_selection = line;
    return true;
}

void BatchMovesDialog::DeleteLine(int line) {
    if (line >= 0 && line < LineCount()) {
        m_lines.erase(m_lines.begin() + line);
    }
    if (m_selection >= LineCount()) {
        m_selection = -1;
    }
}

std::string OneLine(const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // A "\r\n" pair counts as one break, so "a\r\nb" becomes "a b", not "a  b".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            line += ' ';
        } else {
            line += text[i];
        }
    }
    return line;
}

MessageAnswer BatchPlatform::MessageBox(const std::string& text, const std::string&, MessageIcon,
                                        MessageButtons buttons) {
    Tell(text);
    // An Ok-only box answers Ok; every other set of buttons answers No.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

void BatchPlatform::Tell(const std::string& text) {
    // With no RepeatedRefusals set, every message is reported. With one set, only the messages its
    // Show lets through are reported.
    if (m_refusals == nullptr || m_refusals->Show(text)) {
        Report(text);
    }
}

void BatchPlatform::Report(const std::string& text) {
    m_err << OneLine(text) << '\n' << std::flush;
}

void BatchPlatform::ShowTextWindow(const std::string&, const std::string& shown) {
    const std::string text =
        m_playersBefore ? ReportInPlayersNotation(shown, *m_playersBefore, m_playersEntered)
                        : shown;
    m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
    m_out.flush();
}

int BatchPlatform::AskCoast(int) {
    return 1;  // the dialog closed: the first coast
}

MovesDialog* BatchPlatform::CreateMovesDialog() {
    // Creating again replaces, and so frees, the dialog created before.
    m_movesDialog = std::make_unique<BatchMovesDialog>();
    return m_movesDialog.get();
}

void BatchPlatform::DestroyMovesDialog(MovesDialog* dialog) {
    // A pointer other than the one held is ignored, so the held dialog stays alive.
    if (dialog == m_movesDialog.get()) {
        m_movesDialog.reset();
    }
}

BuildGameDialog* BatchPlatform::CreateBuildGameDialog(int seasonIndex, int yearIndex) {
    m_buildGameDialog = std::make_unique<BatchBuildGameDialog>(seasonIndex, yearIndex);
    return m_buildGameDialog.get();
}

void BatchPlatform::DestroyBuildGameDialog(BuildGameDialog* dialog) {
    if (dialog == m_buildGameDialog.get()) {
        m_buildGameDialog.reset();
    }
}

}  // namespace envoy::batch
