#include "base/read_ahead.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

namespace vurl {
namespace {

// Enough to keep the asker busy. A large file is not read beside another, so that work that has
// the memory for each file alone still gets through.
constexpr size_t kFilesAhead = 8;
constexpr size_t kBytesAhead = size_t{16} << 20;
// An asker that has to wait waits for a few files, since each waking costs a good deal of a read.
constexpr size_t kFilesWaitedFor = 4;
// Opening a file costs more than reading it, and two openings overlap well.
constexpr size_t kReaders = 2;

}  // namespace

ReadAheadDisk::ReadAheadDisk(const Disk& disk, StringList paths)
    : disk_(disk), paths_(std::move(paths)), slots_(paths_.size()) {
    for (size_t index = paths_.size(); index-- > 0;) indexes_[paths_[index]] = index;
    if (paths_.empty()) return;
    readers_.reserve(kReaders);
    try {
        while (readers_.size() < kReaders) readers_.emplace_back(&ReadAheadDisk::ReadAll, this);
    } catch (const std::system_error&) {
        // Then fewer read, or each file is read when it is asked for.
    }
}

ReadAheadDisk::~ReadAheadDisk() {
    if (readers_.empty()) return;
    {
        const std::lock_guard lock{mutex_};
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& reader : readers_) reader.join();
}

std::optional<std::string> ReadAheadDisk::Read(std::string_view path) const {
    const auto found = indexes_.find(path);
    if (readers_.empty() || found == indexes_.end()) return disk_.Read(path);

    std::unique_lock lock{mutex_};
    bytesHeld_ = 0;
    size_t index = found->second;
    if (index < taken_) {
        // The path may come again later in the list.
        const auto later =
            std::find(paths_.begin() + static_cast<std::ptrdiff_t>(taken_), paths_.end(), path);
        if (later == paths_.end()) {
            lock.unlock();
            return disk_.Read(path);
        }
        index = static_cast<size_t>(later - paths_.begin());
    }
    PassUpTo(index);
    if (readersWaiting_ > 0) changed_.notify_all();
    if (!slots_[index].read) {
        waitedFor_ = std::min(index + kFilesWaitedFor, paths_.size()) - 1;
        askerWaits_ = true;
        changed_.wait(lock, [&] { return slots_[index].read && AskerMayGoOn(); });
        askerWaits_ = false;
    }
    std::optional<std::string> text = std::move(slots_[index].text);
    const std::exception_ptr failure = slots_[index].failure;
    taken_ = index + 1;
    bytesHeld_ = text ? text->size() : 0;
    bytesAhead_ -= bytesHeld_;
    if (readersWaiting_ > 0) changed_.notify_all();
    if (failure) std::rethrow_exception(failure);
    return text;
}

void ReadAheadDisk::PassUpTo(size_t index) const {
    for (; taken_ < index; ++taken_) {
        Slot& slot = slots_[taken_];
        if (slot.read && slot.text) bytesAhead_ -= slot.text->size();
        slot.text.reset();
    }
}

bool ReadAheadDisk::AskerMayGoOn() const {
    return slots_[waitedFor_].read || !ReaderMayGoOn();
}

bool ReadAheadDisk::ReaderMayGoOn() const {
    const size_t ahead = next_ > taken_ ? next_ - taken_ : 0;
    return stopping_ || (ahead < kFilesAhead && bytesAhead_ + bytesHeld_ <= kBytesAhead);
}

void ReadAheadDisk::ReadAll() {
    while (true) {
        size_t index;
        {
            std::unique_lock lock{mutex_};
            if (!ReaderMayGoOn()) {
                if (askerWaits_) changed_.notify_all();
                ++readersWaiting_;
                changed_.wait(lock, [this] { return ReaderMayGoOn(); });
                --readersWaiting_;
            }
            index = std::max(next_, taken_);
            if (stopping_ || index >= paths_.size()) return;
            next_ = index + 1;
        }
        std::optional<std::string> text;
        std::exception_ptr failure;
        try {
            text = disk_.Read(paths_[index]);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock{mutex_};
            Slot& slot = slots_[index];
            slot.read = true;
            if (index >= taken_) {
                bytesAhead_ += text ? text->size() : 0;
                slot.text = std::move(text);
                slot.failure = failure;
            }
            if (!askerWaits_ || !AskerMayGoOn()) continue;
        }
        changed_.notify_all();
    }
}

}  // namespace vurl
