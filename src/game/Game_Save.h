#pragma once
// The game save (the design's ArchiveData_manager.Save_Game_Data): the live colony
// gathered into a new archive and written through the archive manager. It lives
// here, above every manager it gathers from; the archive manager below keeps the
// file, the writer thread and the records.
#include <functional>


struct AchiveData;
class ArchiveData_manager;

// A new archive of the running colony, with the settings the file already holds.
AchiveData Gather_Game_Data(const ArchiveData_manager& archive);
// False when the file could not be written (logged).
bool Save_Game_Data(ArchiveData_manager& archive);
// The same without waiting for the disk: `done` hears the result in a later frame.
void Save_Game_Data_In_Background(ArchiveData_manager& archive, std::function<void(bool saved)> done = {});
