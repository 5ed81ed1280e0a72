/*
 * Queues save jobs under one mutex and writes them one at a time on a worker thread, which holds
 * the lock except during the disk write itself.
 */
#include "core/Archive_Writer.h"

// thread_ is declared last in the class, so the mutex, conditions and queue exist before Run first
// touches them.
Archive_Writer::Archive_Writer() : thread_([this] { Run(); }) {}

Archive_Writer::~Archive_Writer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

// Only the last job in the queue can be replaced, which keeps the order: A, B, A stays three jobs.
// The replaced job keeps its old tickets, so each still gets a result.
int Archive_Writer::Submit(std::string path, std::string text, bool keep_backup) {
    std::lock_guard lock(mutex_);
    const int ticket = next_ticket_++;
    // A newer save of the same file makes a waiting one pointless.
    if (!jobs_.empty() && jobs_.back().path == path && jobs_.back().keep_backup == keep_backup) {
        jobs_.back().text = std::move(text);
        jobs_.back().tickets.push_back(ticket);
    } else {
        jobs_.push_back({{ticket}, std::move(path), std::move(text), keep_backup});
    }
    wake_.notify_one();
    return ticket;
}

void Archive_Writer::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::vector<Archive_Writer::Finished> Archive_Writer::Take_Finished() {
    std::lock_guard lock(mutex_);
    std::vector<Finished> out;
    out.swap(finished_);
    return out;
}

void Archive_Writer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left to write
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The queue may now be empty while the write is still running; busy_ keeps Wait from
        // returning too early.
        busy_ = true;
        lock.unlock();
        const Archive_Write_Result result = Archidata_system::Write(job.path, job.text, job.keep_backup);
        lock.lock();
        for (int ticket : job.tickets) finished_.push_back({ticket, result});
        busy_ = false;
        idle_.notify_all();
    }
}
