// The assistant's run: the page loop, the write step of the pages reached, the start of the design engine.
#pragma once

#include "dialogs/framework/common/timing/drive_data.h"

#include <functional>
#include <optional>
#include <string>

namespace tbassist {

// Page numbers and what NextPage holds besides them.
inline constexpr int kFinish = 1;
inline constexpr int kEnd = 0;
inline constexpr int kFirstPage = 2;
inline constexpr int kLastPage = 7;

// Shows page `page` modally on the drive data; returns true when it closed by Cancel. The page sets `nextPage`
// before it closes by Back, Next or Finish.
using ShowPage = std::function<bool(int page, DriveData& drive, int& nextPage)>;
// Starts the design engine; the error text when it could not be started.
using StartEngine = std::function<std::optional<std::string>()>;

// How the run ended.
enum class RunEnd {
    Cancelled,     // the exchange is to be released (nothing written but the start's resets)
    EngineStarted, // the engine carries the exchange on
    EngineFailed,  // the drive data is written; the exchange is to be released
};

// The run after the read step and the language: the resets, the pages, the writes and the engine start.
RunEnd runAssistant(DriveData& drive, dialogs::framework::FormData& form, int sprachIndex, const ShowPage& showPage,
                    const StartEngine& startEngine);

} // namespace tbassist
