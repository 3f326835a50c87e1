#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/disk.h"
#include "base/text.h"

namespace vurl {

// A disk for one who reads many files in an order known beforehand, and lets go of each text before
// asking for the next: threads of its own read them ahead, so that the reading and the work on
// what was read take the time of the slower. Only Read is called from those threads, and what it
// throws is thrown again at the asker.
class ReadAheadDisk final : public Disk {
public:
    ReadAheadDisk(const Disk& disk, StringList paths);
    ReadAheadDisk(const ReadAheadDisk&) = delete;
    ReadAheadDisk& operator=(const ReadAheadDisk&) = delete;
    ~ReadAheadDisk() override;

    // A path that is still to come is taken from the read-ahead, and those before it are passed
    // over. Any other is read from the disk.
    std::optional<std::string> Read(std::string_view path) const override;
    std::optional<FileTime> Time(std::string_view path) const override { return disk_.Time(path); }
    std::optional<FileIdentity> Identity(std::string_view path) const override {
        return disk_.Identity(path);
    }
    std::vector<DirectoryEntry> List(std::string_view directory, std::string_view pattern) const override {
        return disk_.List(directory, pattern);
    }

private:
    struct Slot {
        std::optional<std::string> text;
        std::exception_ptr failure;  // what reading threw, thrown again at the asker
        bool read = false;
    };

    void ReadAll();
    bool ReaderMayGoOn() const;
    bool AskerMayGoOn() const;
    // Lets go of the slots before the index.
    void PassUpTo(size_t index) const;

    const Disk& disk_;
    const StringList paths_;
    std::unordered_map<std::string_view, size_t> indexes_;  // the first of each path

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::vector<Slot> slots_;
    mutable size_t next_ = 0;   // the first that the reader has not taken up
    mutable size_t taken_ = 0;  // the first that the asker has not taken or passed over
    mutable size_t bytesAhead_ = 0;
    mutable size_t bytesHeld_ = 0;  // by the asker
    mutable size_t waitedFor_ = 0;  // the last file that a waiting asker waits for
    mutable int readersWaiting_ = 0;
    mutable bool askerWaits_ = false;
    mutable bool stopping_ = false;
    std::vector<std::thread> readers_;
};

}  // namespace vurl
