#pragma once
// Start-up of the program: the application's settings identity, then a main window that shows
// either the game named on the command line or a new game.

#include <QStringList>
#include <memory>

#include "game/data_files.h"

class QApplication;

namespace envoy::qt {

class CMainFrame;

inline constexpr const char* kSettingsOrganisation = "Local AppWizard-Generated Applications";

// Names the settings (organisation and application title) and sets the program icon.
void ConfigureApplication(QApplication& application);

// Creates the main window with the game of the first argument, or File New without one, and
// shows it. Nothing (after the failure's message) when that game cannot be shown.
std::unique_ptr<CMainFrame> StartEnvoy(const QStringList& arguments, DataFiles dataFiles);

}  // namespace envoy::qt
