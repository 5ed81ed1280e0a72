#pragma once
// Writes the save on a thread of its own, so that a flush to disk never holds up a
// frame. Writes land in the order they were asked for; one still waiting when a
// newer one comes is replaced by it, as only the newest matters. Results come back
// on the game's thread through Take_Finished, and Wait blocks until all are on disk.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Archidata_system.h"

class Archive_Writer {
public:
    struct Finished {
        int ticket = 0;
        Archive_Write_Result result;
    };

    Archive_Writer();
    ~Archive_Writer();  // finishes every write first
    Archive_Writer(const Archive_Writer&) = delete;
    Archive_Writer& operator=(const Archive_Writer&) = delete;

    // A ticket that Take_Finished hands back with the write's result.
    int Submit(std::string path, std::string text, bool keep_backup);
    void Wait();
    std::vector<Finished> Take_Finished();

private:
    struct Job {
        std::vector<int> tickets;
        std::string path, text;
        bool keep_backup = true;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    int next_ticket_ = 1;
    std::thread thread_;
};
