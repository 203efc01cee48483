/*
 * Runs a document and its view with no windows. The platform draws nothing and answers each call
 * itself, counting only message boxes and the bytes of text windows, so a benchmark can read
 * `messages` to see whether an order was refused.
 */
#pragma once
// A view over the start position with a window system that does nothing, for benchmarks.

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "play/envoy_doc.h"
#include "play/envoy_view.h"

namespace envoy::bench {

// Keeps only a line count that follows AddLine and DeleteLine; it reports no selection, yet
// accepts any.
class QuietMovesDialog : public MovesDialog {
public:
    void AddLine(std::string_view) override { ++m_lines; }
    bool SetSelection(int) override { return true; }
    int Selection() const override { return -1; }
    int LineCount() const override { return m_lines; }
    void DeleteLine(int) override { --m_lines; }

private:
    int m_lines = 0;
};

class QuietPlatform : public Platform {
public:
    // Answers No to every question and counts it, so a nonzero count marks a refused or illegal
    // order.
    MessageAnswer MessageBox(const std::string&, const std::string&, MessageIcon,
                             MessageButtons) override {
        ++messages;
        return MessageAnswer::No;
    }
    void ShowTextWindow(const std::string&, const std::string& text) override {
        reportBytes += text.size();
    }
    int AskCoast(int) override { return 1; }
    int TrackContextMenu(bool) override { return 0; }
    void InvalidateAll() override {}
    void InvalidateMapRect(const MapRect&) override {}
    void PaintCentreMarker(const MapRect&, Colour) override {}
    void DrawMoveNumber(int, int, int) override {}
    bool IsBuildBarVisible() const override { return false; }
    void PlaceAndShowBuildBar(bool) override {}
    // Owns the dialog it hands out: a second creation destroys the first.
    MovesDialog* CreateMovesDialog() override {
        m_moves = std::make_unique<QuietMovesDialog>();
        return m_moves.get();
    }
    void DestroyMovesDialog(MovesDialog*) override { m_moves.reset(); }
    BuildGameDialog* CreateBuildGameDialog(int, int) override { return nullptr; }
    void DestroyBuildGameDialog(BuildGameDialog*) override {}

    std::size_t reportBytes = 0;
    int messages = 0;

private:
    std::unique_ptr<QuietMovesDialog> m_moves;
};

struct BenchView {
    // Declared before view, which is built from doc and platform, since members are built in
    // declaration order.
    QuietPlatform platform;
    CEnvoyDoc doc{DataFiles({std::filesystem::path(ENVOY_BUILD_DATA_DIR)})};
    CEnvoyView view{doc, platform};

    BenchView() {
        if (!doc.OnNewDocument(platform)) {
            throw std::runtime_error("start position missing: build the envoy_data target");
        }
        view.OnInitialUpdate();
    }
};

}  // namespace envoy::bench
