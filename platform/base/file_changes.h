// Every change to a file but its replacement (text_file.h): an append, a removal, a rename inside one folder,
// emptying it, removing a folder the suite made. Each walks the way to the file as a write does (planted_links.h,
// from the suite folder) and makes its change in the folder the walk judged, through that folder's descriptor,
// never by the path again: another user's link on the way refuses it with the walk's message, and nothing behind
// the link is changed; a folder exchanged on the way after the walk changes nothing either.
#pragma once

#include "platform/base/planted_links.h"
#include "platform/base/result.h"

#include <filesystem>
#include <string>

namespace platform {

// A name in the folder that the walk to it ended in, that folder held open.
class JudgedFile {
public:
    // The way to `path`. A link at the name that the walk follows (this user's, root's, below the suite folder its
    // owner's) leads to the file it names; another user's link there refuses the way with LastPart::Followed and is
    // taken itself with LastPart::FollowedWhenTrusted (a removal removes the link, never what it names), as with
    // LastPart::AsItStands any link at the name is. A missing folder on the way is no failure: nothing stands at the
    // name then.
    static Result<JudgedFile> walkTo(const std::filesystem::path& path, LastPart last);

    // The file as the walk reached it, the links on its way resolved.
    std::filesystem::path path() const { return way_.path(); }
    // Whether anything stands at the name.
    bool exists() const;
    // Removes what stands at the name (a link itself); nothing there is no failure. "Cannot remove <path>: <reason>".
    Status remove() const;
    // Removes what stands at the name, and a folder there with all in it; a link, there or in the folder, is
    // removed itself and never entered. Nothing there is no failure.
    Status removeWithContents() const;
    // Gives the file the name `name` in its folder, replacing what stands at that name (a link itself).
    Status renameTo(const std::string& name) const;
    // Opens the regular file at the name to append to, creating it where it is missing (in a folder that a group
    // shares, for the group as well, as shareWithGroupOf gives it). Anything but a regular file is refused at once,
    // never waited for. The descriptor, blocking and close-on-exec, is the caller's to close.
    Result<int> openForAppend() const;
    // Empties the regular file at the name; nothing there is no failure.
    Status empty() const;

private:
    JudgedFile(JudgedWay way, std::filesystem::path shownAs);

    JudgedWay way_;
    std::filesystem::path shownAs_; // the path the caller gave, for messages
};

// JudgedFile::remove of `path`, a link at its name that the walk follows followed.
Status removeFile(const std::filesystem::path& path);

// JudgedFile::removeWithContents of `path`, a link at its name removed itself.
Status removeFolder(const std::filesystem::path& path);

// Renames `from` to `to`, which must stand in the same folder (JudgedFile::renameTo).
Status renameInFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// JudgedFile::openForAppend of `path`; another user's link at its name refuses it.
Result<int> openToAppend(const std::filesystem::path& path);

// JudgedFile::empty of `path`; another user's link at its name refuses it.
Status emptyFile(const std::filesystem::path& path);

} // namespace platform
