#pragma once
// Play keeps a game in one piece. In debug and sanitizer builds an operation of play that leaves
// a game in pieces which held together before it stops the program, with the list of what broke:
// a fault of play must not pass as a game. A game that was in pieces already (a position set up
// by hand, a damaged file) is not the operation's doing and is let be. Other builds check nothing
// and pay nothing.

#include <string>
#include <vector>

namespace envoy {

class CEnvoyView;

#if defined(NDEBUG) && !defined(ENVOY_CHECK_PLAY)
inline constexpr bool kPlayChecked = false;
#else
inline constexpr bool kPlayChecked = true;
#endif

// What is wrong with the working game and the document's game, each sentence naming which.
std::vector<std::string> PlayInconsistencies(const CEnvoyView& view);

// Taken before an operation, asked after it.
class PlayCheck {
public:
    explicit PlayCheck(const CEnvoyView& view) {
        if constexpr (kPlayChecked) {
            m_heldTogether = PlayInconsistencies(view).empty();
        }
    }
    // Stops the program when the operation named broke the game.
    void After(const CEnvoyView& view, const char* operation) const {
        if constexpr (kPlayChecked) {
            if (m_heldTogether) {
                StopIfBroken(PlayInconsistencies(view), operation);
            }
        }
    }
    // After a position of the game's history was shown again: the position as the history kept
    // it came from the file, so only one that holds together in the document can have been
    // broken by showing it.
    void AfterRestore(const CEnvoyView& view, const char* operation) const {
        if constexpr (kPlayChecked) {
            if (m_heldTogether && DocumentHoldsTogether(view)) {
                StopIfBroken(PlayInconsistencies(view), operation);
            }
        }
    }

private:
    static bool DocumentHoldsTogether(const CEnvoyView& view);
    static void StopIfBroken(const std::vector<std::string>& problems, const char* operation);

    bool m_heldTogether = false;
};

}  // namespace envoy
