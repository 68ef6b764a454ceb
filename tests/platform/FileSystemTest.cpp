#include "platform/FileSystem.h"

#include "support/ChildProcess.h"
#include "support/FileContent.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The test's user is "me"; "other" is the user the child processes run as.
std::string Who(uid_t uid)
{
    if (uid == geteuid())
        return "me";
    const passwd* other = OtherUser();
    return other && uid == other->pw_uid ? "other" : std::to_string(uid);
}

std::string Group(gid_t gid)
{
    if (gid == getegid())
        return "me";
    const passwd* other = OtherUser();
    return other && gid == other->pw_gid ? "other" : std::to_string(gid);
}

// An access ACL as the kernel keeps it in system.posix_acl_access: a version
// word, then per entry a tag, the permissions and the user or group.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
};
constexpr std::uint16_t kUserObj = 1, kUser = 2, kGroupObj = 4, kMask = 16, kOther = 32;
constexpr std::uint32_t kNoId = 0xFFFFFFFF;

std::string AclBytes(const std::vector<AclEntry>& entries)
{
    std::string bytes(4 + 8 * entries.size(), '\0');
    const std::uint32_t version = 2;
    std::memcpy(bytes.data(), &version, 4);
    for (std::size_t i = 0; i < entries.size(); ++i)
        std::memcpy(bytes.data() + 4 + 8 * i, &entries[i], 8);
    return bytes;
}

std::string AclText(const std::string& bytes)
{
    std::string text;
    for (std::size_t at = 4; at + 8 <= bytes.size(); at += 8) {
        AclEntry entry {};
        std::memcpy(&entry, bytes.data() + at, 8);
        const char* kind = entry.tag <= kUser ? "u" : entry.tag <= 8 ? "g" : entry.tag == kMask ? "m" : "o";
        const std::string who = entry.tag == kUser ? Who(entry.id) : entry.tag == 8 ? Group(entry.id) : "";
        text += std::string(text.empty() ? "" : ",") + kind + ":" + who + ":" + (entry.permissions & 4 ? "r" : "-") +
                (entry.permissions & 2 ? "w" : "-") + (entry.permissions & 1 ? "x" : "-");
    }
    return text;
}

// What a name holds, in a line a case can state: a link and where it leads,
// a folder, a FIFO, a device, or a regular file with its mode, owner, group,
// further names, user attributes, ACL and text.
std::string Describe(const fs::path& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return "nothing";
    if (S_ISLNK(info.st_mode))
        return "link to " + fs::read_symlink(path).string();
    if (S_ISDIR(info.st_mode))
        return "folder";
    if (S_ISFIFO(info.st_mode))
        return "fifo";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return "device";
    char head[64];
    std::snprintf(head, sizeof head, "file %o %s:%s", static_cast<unsigned>(info.st_mode & 07777),
                  Who(info.st_uid).c_str(), Group(info.st_gid).c_str());
    std::string text = head;
    if (info.st_nlink > 1)
        text += " (" + std::to_string(info.st_nlink) + " names)";
    char names[1024];
    const ssize_t length = listxattr(path.c_str(), names, sizeof names);
    for (ssize_t at = 0; at < length; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
        const std::string name = names + at;
        char value[256];
        const ssize_t size = getxattr(path.c_str(), name.c_str(), value, sizeof value);
        const std::string bytes(value, size > 0 ? static_cast<std::size_t>(size) : 0);
        if (name == "system.posix_acl_access")
            text += " acl " + AclText(bytes);
        else if (name.rfind("user.", 0) == 0)
            text += " " + name + "=" + bytes;
    }
    // A file of the test's own that it may not read is read all the same.
    const bool unreadable = access(path.c_str(), R_OK) != 0 && info.st_uid == geteuid();
    if (unreadable)
        chmod(path.c_str(), info.st_mode | S_IRUSR);
    const std::string content = ReadFile(path.string());
    if (unreadable)
        chmod(path.c_str(), info.st_mode & 07777);
    return text + (content.size() > 64 ? " (" + std::to_string(content.size()) + " bytes)" : " '" + content + "'");
}

// Every name under `folder`, as the path from there.
std::vector<std::string> AllNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
         ++entry)
        names.push_back(entry->path().lexically_relative(folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// A tmpfs of a few pages mounted on a folder while it lives, for a disk that
// runs full; only root may mount one.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& at, const char* options = "size=32k,mode=0777") : m_at(at)
    {
        fs::create_directory(at);
        m_mounted = mount("qelm2-test", at.c_str(), "tmpfs", 0, options) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(m_at.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return m_mounted; }
    bool MakeReadOnly() { return mount(nullptr, m_at.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    fs::path m_at;
    bool m_mounted = false;
};

// The folder of one case and the steps that build what is in it. Each step
// gives an empty text, or why the case cannot be set up here.
class Scene {
public:
    explicit Scene(const TempDir& temp) : m_root(temp.Path()) {}

    std::string Path(const std::string& name) const { return (m_root / name).string(); }

    std::string File(const std::string& name, const std::string& content, mode_t mode = 0644)
    {
        WriteFile(Path(name), content);
        return chmod(Path(name).c_str(), mode) == 0 ? "" : "chmod failed";
    }
    std::string Folder(const std::string& name, mode_t mode = 0755)
    {
        fs::create_directories(Path(name));
        return chmod(Path(name).c_str(), mode) == 0 ? "" : "chmod failed";
    }
    std::string Link(const std::string& name, const std::string& to)
    {
        fs::create_symlink(to, Path(name));
        return "";
    }
    // Gives the name (itself, not where a link leads) to the other user;
    // `group` gives it the other user's group too.
    std::string ToOtherUser(const std::string& name, bool owner = true, bool group = true)
    {
        const passwd* other = OtherUser();
        if (!ChildIsAnotherUser())
            return "only root can give a file to another user";
        return lchown(Path(name).c_str(), owner ? other->pw_uid : uid_t(-1), group ? other->pw_gid : gid_t(-1)) == 0
                   ? ""
                   : "lchown failed";
    }
    std::string Acl(const std::string& name, const std::vector<AclEntry>& entries)
    {
        const std::string bytes = AclBytes(entries);
        if (setxattr(Path(name).c_str(), "system.posix_acl_access", bytes.data(), bytes.size(), 0) == 0)
            return "";
        return errno == ENOTSUP ? "the file system keeps no ACLs" : std::string("setxattr: ") + std::strerror(errno);
    }
    std::string Attribute(const std::string& name, const char* attribute, const std::string& value)
    {
        if (setxattr(Path(name).c_str(), attribute, value.data(), value.size(), 0) == 0)
            return "";
        return errno == ENOTSUP ? "the file system keeps no user attributes" : "setxattr failed";
    }
    std::string HardLink(const std::string& name, const std::string& to)
    {
        fs::create_hard_link(Path(to), Path(name));
        return "";
    }
    std::string Device(const std::string& name)
    {
        return mknod(Path(name).c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? "" : "no devices may be made here";
    }
    std::string Fifo(const std::string& name) { return mkfifo(Path(name).c_str(), 0666) == 0 ? "" : "mkfifo failed"; }
    std::string Disk(const std::string& name)
    {
        m_disk = std::make_unique<SmallDisk>(Path(name));
        return m_disk->Mounted() ? "" : "no small disk can be mounted here";
    }
    // Fills the small disk with the file "filler".
    std::string Fill(const std::string& name)
    {
        const int fd = open(Path(name + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const std::string page(4096, 'f');
        while (fd >= 0 && write(fd, page.data(), page.size()) > 0) {
        }
        return fd >= 0 && close(fd) == 0 ? "" : "the small disk cannot be filled";
    }
    std::string ReadOnlyDisk()
    {
        return m_disk && m_disk->MakeReadOnly() ? "" : "the small disk cannot be made read-only";
    }

private:
    fs::path m_root;
    std::unique_ptr<SmallDisk> m_disk;
};

using Step = std::function<std::string(Scene&)>;

// Who writes: the test itself, or a user the permissions hold for.
enum class Writer { Me, User };

struct ReplaceCase {
    const char* name;
    std::vector<Step> setup;
    Writer writer;
    rlim_t sizeLimit;
    const char* written; // the name given to ReplaceFile
    std::string content;
    bool result;
    // Every name in the case's folder afterwards, and what it holds; "*"
    // for anything.
    std::map<std::string, std::string> after;
};

const std::string kNew = "new text\r\n";

// A chain of `count` links, l0 to the last, which names site.kav.
std::vector<Step> Chain(int count)
{
    std::vector<Step> steps{[](Scene& s) { return s.File("site.kav", "old", 0640); }};
    for (int i = 0; i < count; ++i)
        steps.push_back([i, count](Scene& s) {
            return s.Link("l" + std::to_string(i), i + 1 == count ? "site.kav" : "l" + std::to_string(i + 1));
        });
    return steps;
}

std::map<std::string, std::string> ChainAfter(int count, const std::string& file)
{
    std::map<std::string, std::string> after{{"site.kav", file}};
    for (int i = 0; i < count; ++i)
        after["l" + std::to_string(i)] = "link to " + (i + 1 == count ? "site.kav" : "l" + std::to_string(i + 1));
    return after;
}

std::vector<ReplaceCase> ReplaceCases()
{
    const std::string acl = "acl u::rw-,u:other:r--,g::r--,m::rw-,o::---";
    const std::vector<AclEntry> entries = {{kUserObj, 6, kNoId}, {kUser, 4, OtherUser() ? OtherUser()->pw_uid : 0},
                                           {kGroupObj, 4, kNoId}, {kMask, 6, kNoId}, {kOther, 0, kNoId}};
    return {
        {"regular file", {[](Scene& s) { return s.File("site.kav", "an older, longer text", 0640); }}, Writer::Me,
         RLIM_INFINITY, "site.kav", kNew, true, {{"site.kav", "file 640 me:me '" + kNew + "'"}}},
        {"new file", {}, Writer::Me, RLIM_INFINITY, "site.kav", kNew, true, {{"site.kav", "file 644 me:me '" + kNew + "'"}}},
        {"link",
         {[](Scene& s) { return s.Folder("files"); }, [](Scene& s) { return s.File("files/site.kav", "old", 0640); },
          [](Scene& s) { return s.Link("site.kav", "files/site.kav"); }},
         Writer::Me, RLIM_INFINITY, "site.kav", kNew, true,
         {{"site.kav", "link to files/site.kav"}, {"files", "folder"},
          {"files/site.kav", "file 640 me:me '" + kNew + "'"}}},
        {"chain of 40 links, as many as the kernel follows", Chain(40), Writer::Me, RLIM_INFINITY, "l0", kNew, true,
         ChainAfter(40, "file 640 me:me '" + kNew + "'")},
        {"chain of 41 links", Chain(41), Writer::Me, RLIM_INFINITY, "l0", kNew, false,
         ChainAfter(41, "file 640 me:me 'old'")},
        {"another user's link in a sticky folder",
         {[](Scene& s) { return s.File("private.kav", "private", 0600); },
          [](Scene& s) { return s.Folder("shared", 01777); },
          [](Scene& s) { return s.Link("shared/site.kav", "../private.kav"); },
          [](Scene& s) { return s.ToOtherUser("shared/site.kav"); }},
         Writer::Me, RLIM_INFINITY, "shared/site.kav", kNew, false,
         {{"private.kav", "file 600 me:me 'private'"}, {"shared", "folder"},
          {"shared/site.kav", "link to ../private.kav"}}},
        {"the sticky folder owner's link",
         {[](Scene& s) { return s.File("private.kav", "private", 0600); },
          [](Scene& s) { return s.Folder("shared", 01777); }, [](Scene& s) { return s.ToOtherUser("shared"); },
          [](Scene& s) { return s.Link("shared/site.kav", "../private.kav"); },
          [](Scene& s) { return s.ToOtherUser("shared/site.kav"); }},
         Writer::Me, RLIM_INFINITY, "shared/site.kav", kNew, true,
         {{"private.kav", "file 600 me:me '" + kNew + "'"}, {"shared", "folder"},
          {"shared/site.kav", "link to ../private.kav"}}},
        {"set-id file of another user, written by root",
         {[](Scene& s) { return s.File("site.kav", "old", 06777); }, [](Scene& s) { return s.ToOtherUser("site.kav"); },
          [](Scene& s) { return chmod(s.Path("site.kav").c_str(), 06777) == 0 ? "" : "chmod failed"; }},
         Writer::Me, RLIM_INFINITY, "site.kav", kNew, true, {{"site.kav", "file 6777 other:other '" + kNew + "'"}}},
        {"another user's file in a shared folder",
         {[](Scene& s) { return s.Folder("shared", 0777); }, [](Scene& s) { return s.File("shared/site.kav", "old", 0666); },
          [](Scene&) { return ChildIsAnotherUser() ? "" : "no other user to write as"; }},
         Writer::User, RLIM_INFINITY, "shared/site.kav", kNew, true,
         {{"shared", "folder"}, {"shared/site.kav", "file 666 me:me '" + kNew + "'"}}},
        {"file with an ACL",
         {[](Scene& s) { return s.File("site.kav", "old", 0640); },
          [entries](Scene& s) { return s.Acl("site.kav", entries); }},
         Writer::Me, RLIM_INFINITY, "site.kav", kNew, true, {{"site.kav", "file 660 me:me " + acl + " '" + kNew + "'"}}},
        {"file with user attributes",
         {[](Scene& s) { return s.File("site.kav", "old", 0640); },
          [](Scene& s) { return s.Attribute("site.kav", "user.origin", "site survey"); }},
         Writer::Me, RLIM_INFINITY, "site.kav", kNew, true,
         {{"site.kav", "file 640 me:me user.origin=site survey '" + kNew + "'"}}},
        {"file in a set-group-id folder of another group",
         {[](Scene& s) { return s.Folder("shared", 02775); },
          [](Scene& s) { return s.ToOtherUser("shared", false, true); },
          [](Scene& s) { return chmod(s.Path("shared").c_str(), 02775) == 0 ? "" : "chmod failed"; },
          [](Scene& s) { return s.File("shared/site.kav", "old", 0664); },
          [](Scene& s) { return lchown(s.Path("shared/site.kav").c_str(), -1, getegid()) == 0 ? "" : "chown"; }},
         Writer::Me, RLIM_INFINITY, "shared/site.kav", kNew, true,
         {{"shared", "folder"}, {"shared/site.kav", "file 664 me:me '" + kNew + "'"}}},
        {"hard link",
         {[](Scene& s) { return s.File("site.kav", "old", 0640); },
          [](Scene& s) { return s.HardLink("other.kav", "site.kav"); }},
         Writer::Me, RLIM_INFINITY, "site.kav", kNew, true,
         {{"site.kav", "file 640 me:me (2 names) '" + kNew + "'"},
          {"other.kav", "file 640 me:me (2 names) '" + kNew + "'"}}},
        {"device", {[](Scene& s) { return s.Device("site.kav"); }}, Writer::Me, RLIM_INFINITY, "site.kav", kNew, false,
         {{"site.kav", "device"}}},
        {"fifo", {[](Scene& s) { return s.Fifo("site.kav"); }}, Writer::Me, RLIM_INFINITY, "site.kav", kNew, false,
         {{"site.kav", "fifo"}}},
        {"link to a fifo",
         {[](Scene& s) { return s.Fifo("pipe"); }, [](Scene& s) { return s.Link("site.kav", "pipe"); }}, Writer::Me,
         RLIM_INFINITY, "site.kav", kNew, false, {{"pipe", "fifo"}, {"site.kav", "link to pipe"}}},
        {"folder", {[](Scene& s) { return s.Folder("site.kav"); }}, Writer::Me, RLIM_INFINITY, "site.kav", kNew, false,
         {{"site.kav", "folder"}}},
        {"full disk",
         {[](Scene& s) { return s.Disk("disk"); }, [](Scene& s) { return s.File("disk/site.kav", "old", 0640); },
          [](Scene& s) { return s.Fill("disk"); }},
         Writer::Me, RLIM_INFINITY, "disk/site.kav", kNew, false,
         {{"disk", "folder"}, {"disk/filler", "*"}, {"disk/site.kav", "file 640 me:me 'old'"}}},
        {"full disk, written in place",
         {[](Scene& s) { return s.Disk("disk"); }, [](Scene& s) { return s.File("disk/site.kav", "old", 0666); },
          [](Scene& s) { return s.Fill("disk"); }, [](Scene& s) { return s.Folder("disk", 0555); }},
         Writer::User, RLIM_INFINITY, "disk/site.kav", std::string(3 * 4096, 'n'), false,
         {{"disk", "folder"}, {"disk/filler", "*"}, {"disk/site.kav", "file 666 me:me 'old'"}}},
        {"size limit", {[](Scene& s) { return s.File("site.kav", "old", 0640); }}, Writer::Me, 4, "site.kav", kNew,
         false, {{"site.kav", "file 640 me:me 'old'"}}},
        {"size limit, written in place",
         {[](Scene& s) { return s.File("site.kav", "an older, longer text", 0640); },
          [](Scene& s) { return s.HardLink("other.kav", "site.kav"); }},
         Writer::Me, 4, "site.kav", kNew, false,
         {{"site.kav", "file 640 me:me (2 names) 'an older, longer text'"},
          {"other.kav", "file 640 me:me (2 names) 'an older, longer text'"}}},
        {"read-only file", {[](Scene& s) { return s.File("site.kav", "old", 0444); }}, Writer::User, RLIM_INFINITY,
         "site.kav", kNew, false, {{"site.kav", "file 444 me:me 'old'"}}},
        {"writable file in a read-only folder",
         {[](Scene& s) { return s.Folder("locked"); }, [](Scene& s) { return s.File("locked/site.kav", "old", 0666); },
          [](Scene& s) { return s.Folder("locked", 0555); }},
         Writer::User, RLIM_INFINITY, "locked/site.kav", kNew, true,
         {{"locked", "folder"}, {"locked/site.kav", "file 666 me:me '" + kNew + "'"}}},
        {"read-only file system",
         {[](Scene& s) { return s.Disk("disk"); }, [](Scene& s) { return s.File("disk/site.kav", "old", 0666); },
          [](Scene& s) { return s.ReadOnlyDisk(); }},
         Writer::Me, RLIM_INFINITY, "disk/site.kav", kNew, false,
         {{"disk", "folder"}, {"disk/site.kav", "file 666 me:me 'old'"}}},
    };
}

// Builds a case's folder, runs `call` as its writer (with the size limit)
// and checks that the result is `result` and what every name in the folder
// holds afterwards; "*" for anything. A case that cannot be built here is
// skipped with a message.
void RunCase(const char* name, const std::vector<Step>& setup, Writer writer, rlim_t sizeLimit,
             const std::function<bool(const Scene&)>& call, bool result,
             const std::map<std::string, std::string>& after)
{
    SCOPED_TRACE(name);
    TempDir temp;
    fs::permissions(temp.Path(), fs::perms(0755));
    Scene scene(temp);
    std::string skipped;
    for (const Step& step : setup)
        if (skipped.empty())
            skipped = step(scene);
    if (!skipped.empty()) {
        std::printf("[ SKIPPED  ] %s: %s\n", name, skipped.c_str());
        return;
    }
    int outcome = 0;
    if (writer == Writer::Me && sizeLimit == RLIM_INFINITY)
        outcome = call(scene);
    else
        outcome = InChildProcess([&] { return call(scene); }, sizeLimit, writer == Writer::User);
    ASSERT_NE(outcome, NoChildUser);
    EXPECT_EQ(outcome, result ? ChildTrue : ChildFalse);
    std::vector<std::string> expected;
    for (const auto& [entry, holds] : after) {
        expected.push_back(entry);
        if (holds != "*") {
            EXPECT_EQ(Describe(temp.Path() / entry), holds) << entry;
        }
    }
    std::sort(expected.begin(), expected.end());
    // Nothing left behind, nothing gone.
    EXPECT_EQ(AllNames(temp.Path()), expected);
    for (const std::string& entry : expected)
        if (Describe(temp.Path() / entry) == "folder")
            chmod((temp.Path() / entry).c_str(), 0755);
}

} // namespace

TEST(FileSystem, ReplaceFileKeepsEverythingOfTheFilesInvolved)
{
    const mode_t previous = umask(022);
    for (const ReplaceCase& c : ReplaceCases())
        RunCase(c.name, c.setup, c.writer, c.sizeLimit,
                [&](const Scene& scene) { return ReplaceFile(scene.Path(c.written), c.content); }, c.result, c.after);
    umask(previous);
}

namespace {

struct CopyCase {
    const char* name;
    const char* folder; // of the database and its copy
    std::vector<Step> setup;
    Writer writer;
    rlim_t sizeLimit;
    // Empty when the copy is made, else why not; "@" stands for the folder.
    std::string reason;
    std::map<std::string, std::string> after;
};

std::vector<CopyCase> CopyCases()
{
    const Step database = [](Scene& s) { return s.File("CO10site.mdb", "database", 0640); };
    const std::string kept = "file 640 me:me 'database'";
    const std::string refused = "Could not write file '@CO10site.TMP': it is the database itself";
    return {
        {"copy beside the database", "", {database}, Writer::Me, RLIM_INFINITY, "",
         {{"CO10site.mdb", kept}, {"CO10site.TMP", "file 644 me:me 'database'"}}},
        {"a file of the copy's name", "",
         {database, [](Scene& s) { return s.File("CO10site.TMP", "the user's own", 0600); }}, Writer::Me,
         RLIM_INFINITY, "", {{"CO10site.mdb", kept}, {"CO10site.TMP", "file 644 me:me 'database'"}}},
        {"a link of the copy's name", "",
         {database, [](Scene& s) { return s.File("notes.txt", "notes"); },
          [](Scene& s) { return s.Link("CO10site.TMP", "notes.txt"); }},
         Writer::Me, RLIM_INFINITY, "",
         {{"CO10site.mdb", kept}, {"CO10site.TMP", "file 644 me:me 'database'"}, {"notes.txt", "file 644 me:me 'notes'"}}},
        {"the database is a link to the copy's name", "",
         {[](Scene& s) { return s.File("CO10site.TMP", "database", 0640); },
          [](Scene& s) { return s.Link("CO10site.mdb", "CO10site.TMP"); }},
         Writer::Me, RLIM_INFINITY, refused, {{"CO10site.mdb", "link to CO10site.TMP"}, {"CO10site.TMP", kept}}},
        {"the copy's name is a link to the database", "",
         {database, [](Scene& s) { return s.Link("CO10site.TMP", "CO10site.mdb"); }}, Writer::Me, RLIM_INFINITY,
         refused, {{"CO10site.mdb", kept}, {"CO10site.TMP", "link to CO10site.mdb"}}},
        {"the copy's name is another name of the database", "",
         {database, [](Scene& s) { return s.HardLink("CO10site.TMP", "CO10site.mdb"); }}, Writer::Me, RLIM_INFINITY,
         refused,
         {{"CO10site.mdb", "file 640 me:me (2 names) 'database'"},
          {"CO10site.TMP", "file 640 me:me (2 names) 'database'"}}},
        {"a folder the user may not write", "locked/",
         {[](Scene& s) { return s.Folder("locked"); },
          [](Scene& s) { return s.File("locked/CO10site.mdb", "database", 0644); },
          [](Scene& s) { return s.Folder("locked", 0555); }},
         Writer::User, RLIM_INFINITY, "Could not write file '@locked/CO10site.TMP': Permission denied",
         {{"locked", "folder"}, {"locked/CO10site.mdb", "file 644 me:me 'database'"}}},
        {"a database the user may not read", "", {[](Scene& s) { return s.File("CO10site.mdb", "database", 0); }},
         Writer::User, RLIM_INFINITY, "Could not read file '@CO10site.mdb': Permission denied",
         {{"CO10site.mdb", "file 0 me:me 'database'"}}},
        {"size limit", "", {database}, Writer::Me, 4, "Could not write file '@CO10site.TMP': File too large",
         {{"CO10site.mdb", kept}}},
        {"full disk", "disk/",
         {[](Scene& s) { return s.Disk("disk"); },
          [](Scene& s) { return s.File("disk/CO10site.mdb", "database", 0640); },
          [](Scene& s) { return s.Fill("disk"); }},
         Writer::Me, RLIM_INFINITY, "Could not write file '@disk/CO10site.TMP': No space left on device",
         {{"disk", "folder"}, {"disk/filler", "*"}, {"disk/CO10site.mdb", kept}}},
    };
}

} // namespace

TEST(FileSystem, TheTemporaryCopyIsMadeBesideTheDatabaseOrNotAtAll)
{
    const mode_t previous = umask(022);
    for (const CopyCase& c : CopyCases()) {
        const std::string folder = c.folder;
        RunCase(c.name, c.setup, c.writer, c.sizeLimit,
                [&](const Scene& scene) {
                    std::string reason = c.reason;
                    const auto at = reason.find('@');
                    if (at != std::string::npos)
                        reason.replace(at, 1, scene.Path(""));
                    const std::string made = MakeTemporaryCopy(scene.Path(folder + "CO10site.mdb"),
                                                               scene.Path(folder + "CO10site.TMP"));
                    EXPECT_EQ(made, reason);
                    return made == reason;
                },
                true, c.after);
    }
    umask(previous);
}

TEST(FileSystem, OnlyTheCopyThisRunMadeIsRemoved)
{
    TempDir temp;
    const std::string database = temp.File("CO10site.mdb");
    const std::string copy = temp.File("CO10site.TMP");
    WriteFile(database, "database");

    // A file of the copy's name that this run did not make stays.
    WriteFile(copy, "the user's own");
    RemoveTemporaryCopy(copy);
    EXPECT_EQ(ReadFile(copy), "the user's own");

    // The copy made goes, once.
    ASSERT_EQ(MakeTemporaryCopy(database, copy), "");
    RemoveTemporaryCopy(copy);
    EXPECT_FALSE(NameIsTaken(copy));
    WriteFile(copy, "made again by the user");
    RemoveTemporaryCopy(copy);
    EXPECT_EQ(ReadFile(copy), "made again by the user");

    // A file or link put in the copy's place since stays, and so does the
    // file the link names.
    for (const bool link : {false, true}) {
        ASSERT_EQ(MakeTemporaryCopy(database, copy), "");
        const std::string since = temp.File("since");
        if (link)
            fs::create_symlink("CO10site.mdb", since);
        else
            WriteFile(since, "put there since");
        fs::rename(since, copy);
        RemoveTemporaryCopy(copy);
        EXPECT_EQ(link ? Describe(copy) : ReadFile(copy), link ? "link to CO10site.mdb" : "put there since");
        EXPECT_EQ(ReadFile(database), "database");
        fs::remove(copy);
    }
}

namespace {

// What each fsync of this test program flushed, by its path.
std::vector<std::string>& Flushed()
{
    static std::vector<std::string> flushed;
    return flushed;
}

} // namespace

// Takes the C library's place for the whole test program, to see what
// reaches the disk and in which order.
extern "C" int fsync(int fd)
{
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t length = readlink(link, path, sizeof path);
    if (length > 0)
        Flushed().emplace_back(path, static_cast<std::size_t>(length));
    return static_cast<int>(syscall(SYS_fsync, fd));
}

TEST(FileSystem, AReplacedFileAndThenItsFolderReachTheDisk)
{
    TempDir temp;
    const std::string folder = fs::canonical(temp.Path()).string();
    const std::string target = folder + "/site.kav";
    // A new file, and one replaced: the file, then the folder with its name.
    for (const char* earlier : {"", "old"}) {
        if (*earlier)
            WriteFile(target, earlier);
        Flushed().clear();
        ASSERT_TRUE(ReplaceFile(target, kNew));
        ASSERT_EQ(Flushed().size(), 2u);
        EXPECT_EQ(fs::path(Flushed()[0]).parent_path().string(), folder);
        EXPECT_EQ(Flushed()[1], folder);
    }
    // Written in place, the name stays: only the file is flushed.
    fs::create_hard_link(target, folder + "/other.kav");
    Flushed().clear();
    ASSERT_TRUE(ReplaceFile(target, "newer\r\n"));
    EXPECT_EQ(Flushed(), std::vector<std::string>{target});
    EXPECT_EQ(ReadFile(folder + "/other.kav"), "newer\r\n");
}
