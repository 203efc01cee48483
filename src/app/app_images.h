#pragma once
// The program's own pictures: the tool bar images and the cursor shown over a province, drawn
// in code, and the program icon.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace envoy::qt {

// The 12 tool bar images, 16 by 16, in button order: page, folder, build symbol, disk, the
// letters S, C, E and R, left arrow, right arrow, the letter F and a question mark.
inline constexpr int kToolBarImageCount = 12;
QPixmap ToolBarImage(int index);

// The program icon in the sizes a window shows, rendered by the build from the SVG the desktop
// shows: each size decoded once, when first shown; the application's window icon.
QIcon ProgramIcon();

// A solid black arrow whose tip, the hot spot, is at (6, 7).
QCursor ProvinceCursor();

}  // namespace envoy::qt
