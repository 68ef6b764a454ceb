#pragma once
// What the timing programs share: the clock, the median of runs, and the
// floor a writer is measured against, its bytes written plainly to a new file.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The bytes written to a new file in one piece and closed; with `flush`,
// flushed to the disk first, as the writers do before they rename their file.
inline bool PlainWrite(const std::filesystem::path& file, const std::string& bytes, bool flush)
{
    std::filesystem::remove(file);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written <= 0)
            break;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    const bool done = left == 0 && (!flush || fsync(fd) == 0);
    return close(fd) == 0 && done;
}

// The seconds of `work`, the median of `runs`.
template <class Work>
double MedianSeconds(int runs, Work work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        work();
        times.push_back(Seconds(start));
    }
    return Median(times);
}
