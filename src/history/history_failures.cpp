/*
 * Writes and reads a versioned section holding, for each adjudication step that has failure
 * reasons, the step number, the rules text and each failed order with its reason. EncodeFailures
 * picks the steps with KeptSteps, sizes the writer once, then writes the version, the count and
 * the entries. DecodeFailuresInto reads every entry into a side list first and only then hands
 * them to the history with SetFailures, so a section that fails anywhere leaves the history as it
 * was. HasFailures applies the same test as the encoder, so it is true exactly when the section
 * would have an entry.
 */
#include "history/history_failures.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "game/archive.h"

namespace envoy {
namespace {

// The decoder accepts only this value, so a section written under any other version is refused
// whole.
constexpr int32 kFailuresVersion = 1;
// Each entry takes more than this many bytes, so a count beyond the bytes left is a lie.
constexpr std::size_t kSmallestEntry = 9;

// Asked of the history without reading its steps: the reasons are kept beside them.
bool Kept(const GameHistory& history, int n) {
    // A step whose orders carry reasons but whose rules text is empty is left out of the section.
    return history.KindOf(n) == StepKind::Adjudication && !history.FailuresOf(n).rules.empty();
}

std::vector<int> KeptSteps(const GameHistory& history) {
    std::vector<int> kept;
    // Steps are numbered from 1 to StepCount, so the section lists them in ascending order.
    for (int n = 1; n <= history.StepCount(); ++n) {
        if (Kept(history, n)) {
            kept.push_back(n);
        }
    }
    return kept;
}

}  // namespace

bool HasFailures(const GameHistory& history) {
    return std::ranges::any_of(std::views::iota(1, history.StepCount() + 1),
                               [&history](int n) { return Kept(history, n); });
}

std::vector<std::uint8_t> EncodeFailures(const GameHistory& history) {
    const auto kept = KeptSteps(history);
    // Room for them all at once, as for the history.
    std::size_t room = 8;
    for (const int n : kept) {
        const auto& failures = history.FailuresOf(n);
        // The estimate only sizes the first buffer: 8 for version and count, then 12 plus the
        // rules length per step and 14 plus both texts per order. A step with 10 bytes of rules
        // and one order of 11 and 20 bytes adds 12 + 10 + 14 + 11 + 20 = 67.
        room += 12 + failures.rules.size();
        for (const auto& failure : failures.orders) {
            room += 14 + failure.order.size() + failure.reason.size();
        }
    }
    ArchiveWriter out(room);
    out.Int(kFailuresVersion);
    out.Int(static_cast<int32>(kept.size()));
    for (const int n : kept) {
        const auto& failures = history.FailuresOf(n);
        out.Int(n);
        out.String(failures.rules);
        out.Int(static_cast<int32>(failures.orders.size()));
        for (const auto& failure : failures.orders) {
            out.String(failure.order);
            out.String(failure.reason);
        }
    }
    return std::move(out).Bytes();
}

bool DecodeFailuresInto(std::span<const std::uint8_t> bytes, GameHistory& history) {
    ArchiveReader in(bytes);
    const int32 version = in.Int();
    const int32 count = in.Int();
    if (!in.Ok() || version != kFailuresVersion || count < 0 ||
        static_cast<std::size_t>(count) > (bytes.size() - in.Position()) / kSmallestEntry) {
        return false;
    }
    std::vector<std::pair<int, SeasonFailures>> read;
    read.reserve(static_cast<std::size_t>(count));
    for (int32 i = 0; i < count; ++i) {
        const int32 n = in.Int();
        SeasonFailures failures;
        failures.rules = in.String();
        const int32 orders = in.Int();
        // Each entry must name an existing adjudication step, and its order count must lie in
        // 0..kMaxOrders, before any of its orders are read.
        if (!in.Ok() || n < 1 || n > history.StepCount() || orders < 0 || orders > kMaxOrders ||
            history.KindOf(n) != StepKind::Adjudication) {
            return false;
        }
        for (int32 k = 0; k < orders; ++k) {
            std::string order = in.String();
            std::string reason = in.String();
            failures.orders.push_back({std::move(order), std::move(reason)});
        }
        read.emplace_back(n, std::move(failures));
    }
    // A short read inside the order loop is caught only here, after all entries.
    if (!in.Ok()) {
        return false;
    }
    for (auto& [n, failures] : read) {
        history.SetFailures(n, std::move(failures));
    }
    return true;
}

}  // namespace envoy
