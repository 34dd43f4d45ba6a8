/*
 * Collects lines from other threads in a locked back list and writes them through Logger once per
 * frame. The two lists trade places, so their memory is reused. The same frame call drives the
 * timer that triggers error reports.
 */
#include "util/logger_helper.h"

#include "util/logger.h"

namespace wren {

LoggerHelper::~LoggerHelper() {
    LogSink::listen({});
}

void LoggerHelper::Init() {
    backList.reserve(100);
    frontList.reserve(100);
    LogSink::listen([](LogLevel level, const std::string& line) { LogHandler(line, "", level); });
}

void LoggerHelper::Dispose() {
    const std::lock_guard lock(backListLock);
    backList.clear();
    frontList.clear();
}

void LoggerHelper::onFrame(float delta) {
    {
        const std::lock_guard lock(backListLock);
        // Swapping is all that happens under the lock. The lines are written after it is released,
        // so other threads do not wait for output, and a line logged to the main thread meanwhile
        // lands in the back list for the next frame.
        std::swap(backList, frontList);
    }
    for (const auto& [type, msg] : frontList) type == LOG_TYPE::LOG_ERR ? Logger::LogError(msg) : Logger::Log(msg);
    frontList.clear();

    if (reportTimer.tick(delta)) CheckReport();
}

void LoggerHelper::LogHandler(const std::string& condition, const std::string& stackTrace, LogLevel type) {
    if (type == LogLevel::Error) Logger::LogError(condition + " \n" + stackTrace);
}

void LoggerHelper::CheckReport() {
    Logger::CheckReportError();
}

void LoggerHelper::LogToMainThread(LOG_TYPE type, std::string msg) {
    const std::lock_guard lock(backListLock);
    backList.push_back({type, std::move(msg)});
}

}  // namespace wren
