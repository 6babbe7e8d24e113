// Reading Exdir.sys.
#include "host/data/extra_dirs.h"

#include "platform/base/text_file.h"

namespace host {

int ReadExtraDirs(const std::filesystem::path& programDirectory, std::vector<std::string>& dirs) {
    dirs.clear();
    platform::LineReader reader;
    if (!reader.open(programDirectory / kExtraDirsFile))
        return 0;
    std::string line;
    // The count test comes first, so reading stops once kMaxExtraDirs directories are kept;
    // skipped comment and empty lines do not count toward that limit.
    while (dirs.size() < kMaxExtraDirs && reader.next(line, kMaxExtraDirLength, platform::LongLine::Drop)) {
        if (line.empty() || line.front() == '#')
            continue;
        dirs.push_back(line);
    }
    // An existing file with no usable line still gives 1, with `dirs` empty.
    return 1;
}

} // namespace host
