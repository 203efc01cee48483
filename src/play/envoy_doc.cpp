#include "play/envoy_doc.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "game/game_file.h"
#include "game/kept_orders_update.h"
#include "game/position.h"
#include "game/rule_set.h"
#include "history/history_archive.h"
#include "history/history_failures.h"

namespace envoy {
namespace {

// What the reading of a block lost, by the owners of its sections; `kept` is what it gave.
LeftOut LeftOutOf(const ExtensionReading& reading, const ExtensionBlock& kept) {
    LeftOut lost;
    for (const auto& tag : reading.lostTags) {
        if (tag == kHistoryTag) {
            lost.history = true;
        } else if (tag == kRuleSetTag) {
            lost.rules = true;
        } else if (tag == kRetreatArrivalsTag) {
            lost.arrivals = true;
        } else if (tag == kLandHoldersTag) {
            lost.holders = true;
        } else if (tag == kEnteredOrdersTag) {
            lost.orders = true;
        } else if (tag == kFailuresTag) {
            continue;  // the reports show without their reasons: nothing to tell
        } else {
            lost.laterData = true;
        }
    }
    lost.unnamed = reading.lostUnnamed;
    lost.opensClassic = lost.rules || (lost.unnamed && kept.Find(kRuleSetTag) == nullptr);
    return lost;
}

std::vector<SectionPieces> SectionsOf(const std::optional<HistoryPieces>& history) {
    return history ? std::vector<SectionPieces>{history->Section()} : std::vector<SectionPieces>{};
}

// A section of the block decoded: nothing when there is none, and nothing with `lost` set and
// the section removed when it cannot be decoded (or does not fit the game).
template <class Decode>
auto TakeSection(ExtensionBlock& block, std::string_view tag, bool& lost, Decode decode)
    -> decltype(decode(std::declval<const std::vector<std::uint8_t>&>())) {
    const auto* section = block.Find(tag);
    if (section == nullptr) {
        return std::nullopt;
    }
    auto value = decode(*section);
    if (!value) {
        lost = true;
        block.Remove(tag);
    }
    return value;
}

}  // namespace

std::string FileMessage(std::string_view message, const std::filesystem::path& path, int error) {
    std::string text = std::string(message) + "\n" + path.string();
    if (error != 0) {
        text += ": " + std::generic_category().message(error);
    }
    return text;
}

bool CEnvoyDoc::OnNewDocument(Platform& platform) {
    const auto found = m_dataFiles.Find(kStartPositionFile);
    const auto bytes = found ? ReadFileBytes(*found) : std::nullopt;
    if (!bytes) {
        platform.MessageBox(
            "The file 'envoy._ps' wasn't found.\r\nPlease make sure this file is located in the "
            "same folder as Envoy.exe",
            kApplicationTitle, MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    const auto state = ReadGameFile(*bytes, *this);
    if (!state) {
        platform.MessageBox("The file 'envoy._ps' is damaged: " + std::string(kUnexpectedFormat),
                            kApplicationTitle, MessageIcon::Exclamation, MessageButtons::Ok);
        return false;
    }
    static_cast<GameState&>(*this) = *state;
    m_retreatArrivals.Clear();
    m_landHolders = {};
    m_extensions = {};
    m_extensionsStatus = ExtensionStatus::Absent;
    m_leftOut = {};
    m_history.Clear();
    m_enteredOrders.clear();
    m_path.clear();
    m_stamp = {};
    m_title = kUntitled;
    m_modified = false;
    return true;
}

OpenResult CEnvoyDoc::OnOpenDocument(const std::filesystem::path& path) {
    auto contents = ReadFileWithStamp(path);
    if (!contents) {
        return OpenResult::OpenFailed;
    }
    const auto& bytes = contents->bytes;
    std::size_t gameLength = 0;
    const auto state = ReadGameFile(bytes, *this, &gameLength);
    if (!state) {
        return OpenResult::UnexpectedFormat;
    }
    // A damaged block costs the extras whose own bytes are damaged, never the game. The
    // history's steps stay in the bytes read, where they are kept.
    ExtensionBlock extensions;
    LeftInPlace history{kHistoryTag, std::nullopt};
    const auto reading =
        ReadExtensionBlock(std::span(bytes).subspan(gameLength), extensions, &history);
    m_extensionsStatus = reading.status;
    m_leftOut = LeftOutOf(reading, extensions);
    m_extensions = std::move(extensions);
    static_cast<GameState&>(*this) = *state;
    TakeRetreatArrivalsFromExtensions();
    TakeLandHoldersFromExtensions();
    TakeHistory(std::move(contents->bytes), history.bytes);
    TakeEnteredOrdersFromExtensions();
    m_path = path;
    m_stamp = contents->stamp;
    m_title = path.filename().string();
    m_modified = false;
    return OpenResult::Ok;
}

std::optional<HistoryPieces> CEnvoyDoc::PrepareExtensions() {
    WriteRetreatArrivals(m_extensions, m_retreatArrivals);
    WriteLandHolders(m_extensions, m_landHolders);
    WriteEnteredOrders(m_extensions, m_enteredOrders, *this);
    // The history's place in the block, taken before the reasons' so that a new block holds
    // them in the order files have always had; its bytes go in as the block is written, the
    // steps read from the file straight from where they are kept.
    if (m_history.Empty()) {
        m_extensions.Remove(kHistoryTag);
    } else if (m_extensions.Find(kHistoryTag) == nullptr) {
        m_extensions.Set(kHistoryTag, {});
    }
    m_extensions.SetOrRemove(kFailuresTag, HasFailures(m_history),
                             [this] { return EncodeFailures(m_history); });
    // Encoded only here: a long history takes milliseconds to write, too long for every step.
    if (m_history.Empty()) {
        return std::nullopt;
    }
    return EncodeHistoryPieces(m_history, *this);
}

std::vector<std::uint8_t> CEnvoyDoc::FileBytes(std::span<const ExtensionSection> extra) {
    const auto history = PrepareExtensions();
    auto bytes = WriteGameFile(*this);
    AppendExtensionBlock(m_extensions, extra, bytes, SectionsOf(history));
    return bytes;
}

WriteResult CEnvoyDoc::WriteWholeFile(const std::filesystem::path& path,
                                      std::optional<FileStamp> expected) {
    const auto history = PrepareExtensions();
    GatheredBytes file{WriteGameFile(*this), {}};
    GatherExtensionBlock(m_extensions, {}, file, SectionsOf(history));
    return WritePiecesAtomically(path, file.Pieces(), expected);
}

WriteResult CEnvoyDoc::OnSaveDocument(const std::filesystem::path& path,
                                      std::optional<FileStamp> expected) {
    auto result = WriteWholeFile(path, expected);
    if (!result) {
        return result;
    }
    m_path = path;
    m_stamp = result.stamp;
    m_title = path.filename().string();
    m_modified = false;
    return result;
}

void CEnvoyDoc::KeepEnteredOrders(std::span<const OrderLineText> lines,
                                  std::span<const OrderDetails> details) {
    if (UpdateKeptOrders(m_enteredOrders, lines, details)) {
        SetModifiedFlag(true);
    }
}

void CEnvoyDoc::TakeOverFile(const std::filesystem::path& path, const FileStamp& stamp) {
    m_path = path;
    m_stamp = stamp;
    m_title = FileTitle();
    SetModifiedFlag(true);
}

void CEnvoyDoc::StartNewHistory() {
    m_history.Clear();
    m_extensions.Remove(kHistoryTag);
    m_extensions.Remove(kFailuresTag);
}

void CEnvoyDoc::TakeRetreatArrivalsFromExtensions() {
    auto arrivals =
        TakeSection(m_extensions, kRetreatArrivalsTag, m_leftOut.arrivals,
                    [this](const auto& bytes) { return DecodeRetreatArrivals(bytes, *this); });
    m_retreatArrivals = arrivals.value_or(RetreatArrivals{});
}

void CEnvoyDoc::TakeLandHoldersFromExtensions() {
    auto holders =
        TakeSection(m_extensions, kLandHoldersTag, m_leftOut.holders,
                    [this](const auto& bytes) { return DecodeLandHolders(bytes, *this); });
    m_landHolders = holders.value_or(LandHolders{});
}

void CEnvoyDoc::TakeHistory(std::vector<std::uint8_t> file,
                            std::optional<std::span<const std::uint8_t>> kept) {
    std::optional<GameHistory> history;
    if (kept) {
        // The history keeps the file's bytes itself, and the block writes them from there.
        history = DecodeHistoryBytes(std::move(file), *kept, *this);
        // A history that does not end at the game it is kept with would step back into
        // another one.
        if (!history || history->PositionAt(history->Cursor()) != WritePosition(*this)) {
            history.reset();
            m_leftOut.history = true;
            m_extensions.Remove(kHistoryTag);
        }
    }
    m_history = history ? std::move(*history) : GameHistory{};
    // The reasons are an addition to the reports: a section that does not fit is dropped
    // without a word, and written again from the history at the next save.
    if (const auto* section = m_extensions.Find(kFailuresTag);
        section != nullptr && !DecodeFailuresInto(*section, m_history)) {
        m_extensions.Remove(kFailuresTag);
    }
}

void CEnvoyDoc::TakeEnteredOrdersFromExtensions() {
    auto orders =
        TakeSection(m_extensions, kEnteredOrdersTag, m_leftOut.orders,
                    [this](const auto& bytes) { return DecodeEnteredOrders(bytes, *this); });
    m_enteredOrders = orders ? std::move(*orders) : std::vector<KeptOrder>{};
}

RuleSet GameRules(const CEnvoyDoc& document) {
    return ReadRuleSet(document.Extensions());
}

void SetGameRules(CEnvoyDoc& document, RuleSet rules) {
    if (GameRules(document) == rules) {
        return;
    }
    WriteRuleSet(document.Extensions(), rules);
    document.SetModifiedFlag();
}

}  // namespace envoy
