#include "history/history_failures.h"

#include <algorithm>
#include <utility>

#include "game/archive.h"

namespace envoy {
namespace {

constexpr int32 kFailuresVersion = 1;
// Each entry takes more than this many bytes, so a count beyond the bytes left is a lie.
constexpr std::size_t kSmallestEntry = 9;

bool Kept(const HistoryStep& step) {
    return step.kind == StepKind::Adjudication && !step.failures.rules.empty();
}

}  // namespace

bool HasFailures(const GameHistory& history) {
    return std::any_of(history.Steps().begin(), history.Steps().end(), Kept);
}

std::vector<std::uint8_t> EncodeFailures(const GameHistory& history) {
    ArchiveWriter out;
    out.Int(kFailuresVersion);
    out.Int(
        static_cast<int32>(std::count_if(history.Steps().begin(), history.Steps().end(), Kept)));
    for (int n = 1; n <= history.StepCount(); ++n) {
        const auto& step = history.Step(n);
        if (!Kept(step)) {
            continue;
        }
        out.Int(n);
        out.String(step.failures.rules);
        out.Int(static_cast<int32>(step.failures.orders.size()));
        for (const auto& failure : step.failures.orders) {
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
    for (int32 i = 0; i < count; ++i) {
        const int32 n = in.Int();
        SeasonFailures failures;
        failures.rules = in.String();
        const int32 orders = in.Int();
        if (!in.Ok() || n < 1 || n > history.StepCount() || orders < 0 || orders > kMaxOrders ||
            history.Step(n).kind != StepKind::Adjudication) {
            return false;
        }
        for (int32 k = 0; k < orders; ++k) {
            std::string order = in.String();
            std::string reason = in.String();
            failures.orders.push_back({std::move(order), std::move(reason)});
        }
        read.emplace_back(n, std::move(failures));
    }
    if (!in.Ok()) {
        return false;
    }
    for (auto& [n, failures] : read) {
        history.SetFailures(n, std::move(failures));
    }
    return true;
}

}  // namespace envoy
