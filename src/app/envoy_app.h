#pragma once
// Start-up of the program: the application's settings identity, then a main window that shows
// either the game named on the command line or a new game.

#include <QStringList>
#include <memory>

#include "game/data_files.h"

class QApplication;

namespace envoy::qt {

class CMainFrame;

// Names the settings and the windows after the program: every QSettings of the program reads and
// writes ~/.config/Envoy/Envoy.conf, and the windows' class is "Envoy", the StartupWMClass of
// the desktop entry. Takes over the settings an older version kept under its framework's names
// when there are none yet, and sets the program icon.
void ConfigureApplication(QApplication& application);

// Creates the main window with the game of the first argument, or File New without one, and
// shows it. Nothing (after the failure's message) when that game cannot be shown.
std::unique_ptr<CMainFrame> StartEnvoy(const QStringList& arguments, DataFiles dataFiles);

// Once the window is shown: the question about games whose changes were left unsaved when Envoy
// last stopped. Then, when the environment's ENVOY_TYPED_KEYS is set, its characters reach the
// map as typed keys ("\n" Return), after one another: what lets a test drive the whole program
// from outside, as a user at the keyboard would.
void FinishStart(CMainFrame& frame);

}  // namespace envoy::qt
