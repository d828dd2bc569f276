#pragma once

// The purpose of a file dialog. Each purpose remembers its own last folder
// (KyDiskAccessSettings), so that opening a route does not move the folder in
// which projects are saved.
enum KyDiskAccessMode : int {
    KyDiskAccessModeAnyFile = 0,
    KyDiskAccessModeRoute = 1,
    KyDiskAccessModeProject = 2,
    KyDiskAccessModeDocument = 3,
    KyDiskAccessModeCalendarEntries = 5,
};
