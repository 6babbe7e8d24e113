// The text files of a form that its programs write, such as a design's list of solutions in
// FORMULAR\ERGEBNIS.TXT. Every form shares such a file, so a form shows it only while it holds what a program run
// of this very form left there: a text-file element is a result file when its `iRes1` is not 0, and `iRes1` then
// holds the stamp of the contents the form's own last run left (kNoOwnResult before its first run). The stamp is
// saved with the form, so a form opened again shows its own list, or none once another design has replaced it.
#pragma once

#include "host/draw/form_records.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr int kNoOwnResult = 1;

// The stamp of the file a text-file element names (`Text.Inhalt`, relative to the form folder): a hash of its
// bytes that is never 0 or kNoOwnResult; kMissingResult when the file cannot be read.
inline constexpr int kMissingResult = 2;
int resultFileStamp(std::string_view inhalt);

// The bytes the element shows: its file's when it is no result file or the file holds the form's own last result;
// else the copy of that result kept when its run ended; nothing when the form has no result of its own (or the
// file cannot be read).
std::optional<std::string> shownResultText(const Element& element, std::string_view inhalt);

// Taken before a form starts a program; `adoptChanged` after the program chain has returned makes every result
// file that the chain wrote, replaced or deleted the form's own, and keeps a copy of what it holds. Files the chain left alone keep their stamp, so a
// program that writes no list (an address program, say) does not make another design's list this form's.
// The form's inputs have changed since its last run: no result file is the form's own any more, so each shows
// nothing until a program run of the form writes it again (the kept copies go too).
void disownResultFiles();

class ResultFileWatch {
public:
    ResultFileWatch();
    void adoptChanged() const;

private:
    struct Watched {
        ObjNr element = 0;
        std::string inhalt;
        int stamp = kMissingResult;
        std::filesystem::file_time_type written{};
    };
    std::vector<Watched> watched_;
};

} // namespace host
