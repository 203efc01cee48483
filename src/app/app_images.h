#pragma once
// The program's own pictures, drawn in code: tool bar images, the program icon and the cursor
// shown over a province.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace envoy::qt {

// The 12 tool bar images, 16 by 16, in button order: page, folder, build symbol, disk, the
// letters S, C, E and R, left arrow, right arrow, the letter F and a question mark.
inline constexpr int kToolBarImageCount = 12;
QPixmap ToolBarImage(int index);

QIcon ProgramIcon();

// A solid black arrow whose tip, the hot spot, is at (6, 7).
QCursor ProvinceCursor();

}  // namespace envoy::qt
