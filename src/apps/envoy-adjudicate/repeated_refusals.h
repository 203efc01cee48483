#pragma once
// Refusals of order lines that repeat one reason are shown a few times, then only counted:
// a huge input of the same mistake must not become as many messages.

#include <map>
#include <string>
#include <vector>

namespace envoy::batch {

class RepeatedRefusals {
public:
    static constexpr int kShownPerReason = 10;

    // Whether a refusal for this reason is still to be shown; counts it otherwise.
    bool Show(const std::string& reason);
    // One line for each reason that was refused more often than shown.
    std::vector<std::string> Summary() const;

private:
    struct Count {
        int shown = 0;
        int hidden = 0;
    };
    std::map<std::string, Count> m_reasons;
};

}  // namespace envoy::batch
