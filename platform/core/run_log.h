// The run log: start-up facts and every failure, each with what to do.
//
// The real platform writes "Log.txt" in the working directory; the scripted
// platform writes nothing (its tests run in parallel). Tests can watch the
// lines with SetLogObserver.
#pragma once

#include <functional>
#include <string>

namespace core {

// Starts writing to `path`, truncated or appended to. It is opened only as a
// plain file, never through a symbolic link. False (with the reason in
// `why`) when it cannot be written: the lines then go nowhere.
bool LogToFile(const char* path, bool append = false, std::string* why = nullptr);
// Stops writing (closes the file).
void LogToNothing();
// Called with every line (without newline) as well; empty to stop.
void SetLogObserver(std::function<void(const std::string&)> observer);

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace core
