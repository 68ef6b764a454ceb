#include "platform/FileSystem.h"

#include "platform/CodePage.h"
#include "platform/FileOpen.h"
#include "platform/SysUtils.h"
#include "platform/TextCompare.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

std::string NativeFileName(const std::string& fileName)
{
    return Windows1252ToUtf8(fileName);
}

namespace {

bool StatOf(const std::string& fileName, struct stat& info)
{
    return !fileName.empty() && stat(NativeFileName(fileName).c_str(), &info) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Keeps errno across the clean-up after a failure, so that the caller sees
// the reason of the failure itself.
class KeptErrno {
public:
    KeptErrno() : m_errno(errno) {}
    ~KeptErrno() { errno = m_errno; }
    KeptErrno(const KeptErrno&) = delete;
    KeptErrno& operator=(const KeptErrno&) = delete;

private:
    int m_errno;
};

// The folder of a native path, as the kernel reaches it.
std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace

bool FileExists(const std::string& fileName)
{
    struct stat info {};
    return StatOf(fileName, info) && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& directory)
{
    struct stat info {};
    return StatOf(directory, info) && S_ISDIR(info.st_mode);
}

bool NameIsTaken(const std::string& fileName)
{
    struct stat info {};
    return !fileName.empty() && lstat(NativeFileName(fileName).c_str(), &info) == 0;
}

std::string FileNameAsSpelledIn(const std::string& folder, const std::string& name)
{
    const std::string place = folder.empty() ? std::string(".") : folder;
    if (FileExists(place + "/" + name))
        return name;
    // Of several spellings, the same one every time.
    std::string found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(NativeFileName(place), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string native = entry->path().filename().string();
        const std::string spelled = Utf8ToWindows1252(native);
        if (Windows1252ToUtf8(spelled) == native && SameText(spelled, name) && (found.empty() || spelled < found) &&
            entry->is_regular_file(error))
            found = spelled;
    }
    return found.empty() ? name : found;
}

std::string ExecutableDir()
{
    std::string path(PATH_MAX, '\0');
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0)
        return ".";
    path.resize(static_cast<std::size_t>(length));
    return ExtractFileDir(Utf8ToWindows1252(path));
}

bool FileSize(const std::string& fileName, std::uintmax_t& size)
{
    struct stat info {};
    if (!StatOf(fileName, info) || !S_ISREG(info.st_mode))
        return false;
    size = static_cast<std::uintmax_t>(info.st_size);
    return true;
}

int ReadAccessError(const std::string& fileName)
{
    const int fd = open(NativeFileName(fileName).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    close(fd);
    return 0;
}

bool ReadWholeFile(const std::string& fileName, std::string& content)
{
    errno = 0;
    std::ifstream file;
    OpenForReading(file, fileName);
    bool read = file.is_open() && file.seekg(0, std::ios::end);
    const std::streamoff size = read ? static_cast<std::streamoff>(file.tellg()) : -1;
    read = size >= 0 && file.seekg(0, std::ios::beg);
    if (read) {
        content.resize(static_cast<std::size_t>(size));
        read = file.read(content.data(), size) && file.gcount() == size;
    }
    // A stream gives no reason of its own.
    if (!read && errno == 0)
        errno = EIO;
    return read;
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

// Creates a new, unique file beside `path` (hidden, named after it), with the
// permissions a new file gets from the user's umask. The create is exclusive,
// so it never opens an existing file nor follows a link. Returns the open
// descriptor and the file's path in `created`, or -1.
int CreateFileBeside(const std::string& path, std::string& created)
{
    auto slash = path.rfind('/');
    auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    // The name is shortened, at the start of a UTF-8 character, so that the
    // new name stays within a folder entry.
    std::size_t nameLength = std::min<std::size_t>(path.size() - nameStart, 200);
    while (nameLength > 0 && nameStart + nameLength < path.size() &&
           (static_cast<unsigned char>(path[nameStart + nameLength]) & 0xC0) == 0x80)
        --nameLength;
    std::string prefix = path.substr(0, nameStart) + "." + path.substr(nameStart, nameLength) + ".";
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = prefix + IntToStr(getpid()) + "-" + IntToStr(++counter);
        int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteWhole(int fd, const std::string& content)
{
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// A file's new name survives a crash only once its folder reaches the disk.
// A folder that may not be opened, or a file system that cannot flush one,
// is no failure of the write.
bool FlushFolder(const std::string& path)
{
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool flushed = fsync(fd) == 0 || errno == EINVAL;
    const KeptErrno kept;
    close(fd);
    return flushed;
}

// Writes `content` to `fd`, the file `created` made by CreateFileBeside,
// closes it and renames it over `target`; with `flush`, the data and then the
// new name reach the disk, so that a crash cannot leave an empty file or the
// old one in the target's place. On any failure `created` is removed.
bool PutNewFileInPlace(int fd, const std::string& created, const std::string& content, const std::string& target,
                       bool flush)
{
    bool written = WriteWhole(fd, content) && (!flush || fsync(fd) == 0);
    written = close(fd) == 0 && written;
    if (written && std::rename(created.c_str(), target.c_str()) == 0)
        return !flush || FlushFolder(target);
    const KeptErrno kept;
    unlink(created.c_str());
    return false;
}

// The kernel's rule for links in a sticky folder that every user may write
// (fs.protected_symlinks): there, a link is followed only when it is the
// follower's own or the folder owner's, since anyone may have planted it.
bool MayFollow(const std::string& path, const struct stat& link)
{
    struct stat folder {};
    if (stat(FolderOf(path).c_str(), &folder) != 0)
        return false;
    return (folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH) || link.st_uid == geteuid() ||
           link.st_uid == folder.st_uid;
}

// The most links the kernel follows on one path.
constexpr int kMostLinks = 40;

// The name that writing to native `path` reaches: the path itself, or where a
// link there leads, through a chain of links, as the kernel would follow
// them. Empty, with errno set, where the kernel would refuse. `reached` is
// what the name reached holds, as lstat gives it, and `statError` 0, or why
// lstat failed there (ENOENT: nothing of that name yet).
std::string FollowLinks(std::string path, struct stat& reached, int& statError)
{
    for (int followed = 0;; ++followed) {
        statError = lstat(path.c_str(), &reached) == 0 ? 0 : errno;
        if (statError != 0 || !S_ISLNK(reached.st_mode))
            return path;
        if (followed == kMostLinks) {
            errno = ELOOP;
            return {};
        }
        if (!MayFollow(path, reached)) {
            errno = EACCES;
            return {};
        }
        char named[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), named, sizeof named);
        if (length <= 0 || length == static_cast<ssize_t>(sizeof named)) {
            errno = length < 0 ? errno : ENAMETOOLONG;
            return {};
        }
        std::string next(named, static_cast<std::size_t>(length));
        if (next.front() != '/' && path.find('/') != std::string::npos)
            next = FolderOf(path) + "/" + next;
        path = std::move(next);
    }
}

bool WithinFileSizeLimit(std::size_t size)
{
    rlimit limit {};
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || size <= limit.rlim_cur;
}

// The names of a file's extended attributes (its ACL among them), or of the
// open file's when `fd` is not -1; false when they cannot be listed.
bool AttributeNames(const std::string& path, int fd, std::vector<std::string>& names)
{
    std::string list;
    for (;;) {
        const ssize_t size = fd >= 0 ? flistxattr(fd, nullptr, 0) : listxattr(path.c_str(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        if (size == 0)
            break; // none, the common case
        list.resize(static_cast<std::size_t>(size));
        const ssize_t got = fd >= 0 ? flistxattr(fd, list.data(), list.size())
                                    : listxattr(path.c_str(), list.data(), list.size());
        if (got >= 0) {
            list.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE)
            return false;
    }
    names.clear();
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = list.find('\0', start);
        names.push_back(list.substr(start, end - start));
        start = end == std::string::npos ? list.size() : end + 1;
    }
    return true;
}

bool AttributeValue(const std::string& path, const std::string& name, std::string& value)
{
    for (;;) {
        const ssize_t size = getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// Gives the new file `fd` the extended attributes of the file `path`, and
// no others (a folder's default ACL gives a new file one of its own).
// `changed` tells whether the new file had or was given any.
bool TakeAttributes(int fd, const std::string& path, bool& changed)
{
    std::vector<std::string> old;
    std::vector<std::string> made;
    if (!AttributeNames(path, -1, old) || !AttributeNames({}, fd, made))
        return false;
    changed = !old.empty() || !made.empty();
    for (const std::string& name : made)
        if (std::find(old.begin(), old.end(), name) == old.end() && fremovexattr(fd, name.c_str()) != 0)
            return false;
    std::string value;
    for (const std::string& name : old)
        if (!AttributeValue(path, name, value) || fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    return true;
}

// Gives the new file `fd` everything of the old file `path` but its text:
// owner, group, attributes (the ACL among them) and then the mode, which the
// owner's change would have cleared of its set-id bits. False when any of it
// cannot be carried over; the file is then of no use.
bool TakeEverythingButTheText(int fd, const std::string& path, const struct stat& old)
{
    struct stat made {};
    if (fstat(fd, &made) != 0)
        return false;
    const bool owned = made.st_uid == old.st_uid && made.st_gid == old.st_gid;
    if (!owned && fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    bool attributesChanged = false;
    if (!TakeAttributes(fd, path, attributesChanged))
        return false;
    // A new file that already matches in everything, as with the same owner,
    // no attributes and the mode the umask gives, needs no more.
    if (owned && !attributesChanged && (made.st_mode & 07777) == (old.st_mode & 07777))
        return true;
    if (fchmod(fd, old.st_mode & 07777) != 0 || fstat(fd, &made) != 0)
        return false;
    // The kernel drops a set-group-id bit it will not grant in silence.
    return made.st_uid == old.st_uid && made.st_gid == old.st_gid && (made.st_mode & 07777) == (old.st_mode & 07777);
}

// Rewrites the regular file `path`, checked as `old`, where it is. Room for
// the whole text is reserved first, so that a full disk or the size limit
// fails before the old text is touched.
bool WriteInPlace(const std::string& path, const struct stat& old, const std::string& content)
{
    // A write past the limit would fail after the first bytes.
    if (!WithinFileSizeLimit(content.size())) {
        errno = EFBIG;
        return false;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat now {};
    bool written = fstat(fd, &now) == 0;
    if (written && (!S_ISREG(now.st_mode) || !SameFile(now, old))) {
        errno = EBUSY; // another file took the name meanwhile
        written = false;
    }
    // A file system that cannot reserve room is written without.
    if (written && !content.empty() && fallocate(fd, 0, 0, static_cast<off_t>(content.size())) != 0)
        written = errno == EOPNOTSUPP || errno == ENOSYS;
    written = written && WriteWhole(fd, content) && ftruncate(fd, static_cast<off_t>(content.size())) == 0 &&
              fsync(fd) == 0;
    const KeptErrno kept;
    return close(fd) == 0 && written;
}

enum class Replaced { Done, Failed, NotKeepingTheOld };

// Replaces the regular file `path`, checked as `old`, by a new file renamed
// over it, when the new file can take everything of the old one.
Replaced ReplaceByRename(const std::string& path, const struct stat& old, const std::string& content)
{
    std::string created;
    const int fd = CreateFileBeside(path, created);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? Replaced::NotKeepingTheOld : Replaced::Failed;
    if (!TakeEverythingButTheText(fd, path, old)) {
        close(fd);
        unlink(created.c_str());
        return Replaced::NotKeepingTheOld;
    }
    return PutNewFileInPlace(fd, created, content, path, true) ? Replaced::Done : Replaced::Failed;
}

} // namespace

bool ReplaceFile(const std::string& fileName, const std::string& content)
{
    IgnoreFileSizeSignal();
    // An empty name is no file; the new file beside it would be made in the
    // working folder.
    if (fileName.empty()) {
        errno = ENOENT;
        return false;
    }
    struct stat old {};
    int statError = 0;
    const std::string target = FollowLinks(NativeFileName(fileName), old, statError);
    if (target.empty())
        return false;
    if (statError != 0) {
        errno = statError;
        if (errno != ENOENT)
            return false;
        std::string created;
        const int fd = CreateFileBeside(target, created);
        return fd >= 0 && PutNewFileInPlace(fd, created, content, target, true);
    }
    if (!S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // A file the user may not write stays as it is.
    if (access(target.c_str(), W_OK) != 0)
        return false;
    if (old.st_nlink == 1) {
        const Replaced replaced = ReplaceByRename(target, old, content);
        if (replaced != Replaced::NotKeepingTheOld)
            return replaced == Replaced::Done;
    }
    return WriteInPlace(target, old, content);
}

namespace {

std::string Reason(const char* what, const std::string& fileName, const std::string& why)
{
    return std::string(what) + " '" + fileName + "': " + why;
}

// Which file a name holds: device, inode and, where the file system keeps
// it, the moment it was made, since a file made later may get the inode of
// one deleted. Empty when the name holds no regular file.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t bornSeconds = 0;
    std::uint32_t bornNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(int folder, const char* path, int flags)
{
    struct statx info {};
    if (statx(folder, path, flags | AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_BTIME, &info) != 0 ||
        !S_ISREG(info.stx_mode))
        return {};
    FileIdentity identity{(std::uint64_t{info.stx_dev_major} << 32) | info.stx_dev_minor, info.stx_ino};
    if (info.stx_mask & STATX_BTIME)
        identity = {identity.device, identity.inode, info.stx_btime.tv_sec, info.stx_btime.tv_nsec};
    return identity;
}

// The file each temporary copy of this run was made as, by its native name.
std::map<std::string, FileIdentity>& CopiesMade()
{
    static std::map<std::string, FileIdentity> copies;
    return copies;
}

} // namespace

std::string TemporaryCopyRefusal(const std::string& source, const std::string& copy)
{
    struct stat database {};
    struct stat named {};
    if (StatOf(source, database) && StatOf(copy, named) && SameFile(database, named))
        return Reason("Could not write file", copy, "it is the database itself");
    return {};
}

std::string MakeTemporaryCopy(const std::string& source, const std::string& copy)
{
    IgnoreFileSizeSignal();
    if (std::string refusal = TemporaryCopyRefusal(source, copy); !refusal.empty())
        return refusal;
    // The source is read before the copy is created, so that a source that
    // cannot be read leaves a file of the copy's name as it was.
    std::string content;
    try {
        if (!ReadWholeFile(source, content))
            return Reason("Could not read file", source, std::strerror(errno));
    } catch (const std::bad_alloc&) {
        return Reason("Could not read file", source, std::strerror(ENOMEM));
    }
    // A new file renamed over the copy's name: a link of that name is
    // replaced, never written through, and a copy cut short replaces nothing.
    const std::string target = NativeFileName(copy);
    std::string created;
    const int fd = CreateFileBeside(target, created);
    const FileIdentity made = fd >= 0 ? IdentityOf(fd, "", AT_EMPTY_PATH) : FileIdentity();
    if (fd < 0 || !PutNewFileInPlace(fd, created, content, target, false))
        return Reason("Could not write file", copy, std::strerror(errno));
    CopiesMade()[target] = made;
    return {};
}

void RemoveTemporaryCopy(const std::string& copy)
{
    const std::string path = NativeFileName(copy);
    auto made = CopiesMade().find(path);
    if (made == CopiesMade().end())
        return;
    if (made->second != FileIdentity() && IdentityOf(AT_FDCWD, path.c_str(), 0) == made->second)
        unlink(path.c_str());
    CopiesMade().erase(made);
}
