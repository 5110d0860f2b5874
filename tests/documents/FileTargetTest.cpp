/*
 * Puts a link, a pipe, a device node or a socket at a path in a temporary folder, calls
 * replaceFile on it and checks the result together with the kind of node that is there afterwards.
 * An empty result means the bytes were written. A failure with number 0 is a refusal explained by
 * a sentence, and another number is the system's errno. The fixture makes the nodes and reads
 * their kind; the last test asks for the limit on file names instead.
 */
#include "documents/FileTarget.h"

#include "DocumentFixtures.h"
#include "FileFixtures.h"
#include "documents/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

// What replaceFile does with each kind of thing at the target's path: only a regular or a
// missing file is replaced; the rest is written in place or refused, and stays what it was.
namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

class FileTargets : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    static QByteArray native(const QString& p) { return QFile::encodeName(p); }

    // A device node like the system's own, in the test's folder; false where only root may.
    bool makeDevice(const QString& p, mode_t kind, unsigned major, unsigned minor) const {
        // The kind and the permission bits share one mode argument. The call fails without the
        // right to make device nodes, which the test turns into a skip.
        return ::mknod(native(p).constData(), kind | 0666, makedev(major, minor)) == 0;
    }
    bool makeFifo(const QString& p) const { return ::mkfifo(native(p).constData(), 0666) == 0; }
    // Binding, not socket(), creates the node at the path. The caller closes the returned
    // descriptor; -1 means the bind failed.
    int makeSocket(const QString& p) const {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = native(p);
        std::copy(name.begin(), name.end(), address.sun_path);
        return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 ? fd : -1;
    }
    // lstat does not follow links, so a link gives S_IFLNK here and not the kind of its target.
    static mode_t kindAt(const QString& p) {
        struct stat info {};
        ::lstat(native(p).constData(), &info);
        return info.st_mode & S_IFMT;
    }

    QTemporaryDir m_dir;
};

TEST_F(FileTargets, ALinkToARegularFileIsWrittenThroughAndStaysALink) {
    const QString target = path(u"kept.txt"_s);
    const QString link = path(u"link.txt"_s);
    createFile(target, "old\r\n");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(replaceFile(link, "new\r\n"));
    EXPECT_EQ(kindAt(link), S_IFLNK);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(fileBytes(target), QByteArray("new\r\n"));
    // filesIn lists hidden files too, so a temporary file left behind by the write would show up
    // here.
    EXPECT_EQ(filesIn(m_dir.path()), (QStringList{u"kept.txt"_s, u"link.txt"_s}));
}

TEST_F(FileTargets, ALinkToNothingIsRefusedAndCreatesNothing) {
    const QString link = path(u"link.txt"_s);
    ASSERT_TRUE(QFile::link(path(u"gone/elsewhere.txt"_s), link));
    const auto failure = replaceFile(link, "new\r\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number, 0);
    EXPECT_TRUE(failure->description.contains(u"poveznica na datoteku koje nema"_s))
        << failure->description.toStdString();
    EXPECT_EQ(kindAt(link), S_IFLNK);
    EXPECT_FALSE(QFileInfo::exists(path(u"gone"_s)));
}

TEST_F(FileTargets, APipeIsWrittenToItsReaderAndStaysAPipe) {
    const QString fifo = path(u"pipe.txt"_s);
    ASSERT_TRUE(makeFifo(fifo));
    // Without O_NONBLOCK this open would wait for a writer, and the writer is this same thread a
    // few lines further on.
    const int reader = ::open(native(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(replaceFile(fifo, "report\r\n"));
    char got[16] = {};
    // "report" with CR LF makes 8 bytes, and the zeroed 16-byte buffer ends the text for the
    // comparison below.
    EXPECT_EQ(::read(reader, got, sizeof(got)), 8);
    EXPECT_EQ(QByteArray(got), QByteArray("report\r\n"));
    ::close(reader);
    EXPECT_EQ(kindAt(fifo), S_IFIFO);
}

TEST_F(FileTargets, APipeNobodyReadsIsRefusedAtOnce) {
    const QString fifo = path(u"pipe.txt"_s);
    ASSERT_TRUE(makeFifo(fifo));
    const auto failure = replaceFile(fifo, "report\r\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number, 0);
    EXPECT_TRUE(failure->description.contains(u"nitko ne čita"_s));
    EXPECT_EQ(kindAt(fifo), S_IFIFO);
    const FileContent read = readWholeFile(fifo);
    ASSERT_TRUE(read.failure) << "a pipe is not read, which would wait for a writer";
    EXPECT_TRUE(read.failure->description.contains(u"nije obična datoteka"_s));
}

// A reader that goes away midway would end the program with SIGPIPE.
TEST_F(FileTargets, APipeWhoseReaderLeavesFailsWithoutEndingTheProgram) {
    const QString fifo = path(u"pipe.txt"_s);
    ASSERT_TRUE(makeFifo(fifo));
    const int reader = ::open(native(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // The thread polls because a non-blocking read gives 0 while there is no writer and -1 while
    // the pipe is empty. It leaves after the first bytes it gets, or after 2000 tries with a
    // millisecond's sleep, so it ends even when nothing is written.
    std::thread leaver([reader] {
        char some[16];
        for (int tries = 0; tries < 2000 && ::read(reader, some, sizeof(some)) <= 0; ++tries) {
            ::usleep(1000);
        }
        ::close(reader);
    });
    // 4 MiB is far more than a Linux pipe holds by default (64 KiB), so the write is still under
    // way when the reader closes its end.
    const auto failure = replaceFile(fifo, QByteArray(4 * 1024 * 1024, 'x'));
    leaver.join();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number, EPIPE);
    EXPECT_EQ(kindAt(fifo), S_IFIFO);
}

TEST_F(FileTargets, DevicesAreWrittenInPlaceOrRefusedButNeverReplaced) {
    struct Case {
        const char* name;
        mode_t kind;
        unsigned major;
        unsigned minor;
        int error; // 0 written, -1 refused with a sentence, else the system's error
    };
    const Case cases[] = {
        {"null", S_IFCHR, 1, 3, 0},
        {"full", S_IFCHR, 1, 7, ENOSPC},
        {"a disk", S_IFBLK, 7, 0, -1}, // never opened
    };
    for (const Case& c : cases) {
        const QString node = path(QString::fromLatin1(c.name));
        // GTEST_SKIP returns from the whole test, so the first node that cannot be made ends the
        // loop as well.
        if (!makeDevice(node, c.kind, c.major, c.minor)) {
            GTEST_SKIP() << "device nodes need root";
        }
        const auto failure = replaceFile(node, "report\r\n");
        if (c.error == 0) {
            EXPECT_FALSE(failure) << c.name;
        } else {
            ASSERT_TRUE(failure) << c.name;
            // -1 is the table's own mark and becomes the expected number 0; ENOSPC is compared as
            // it stands.
            EXPECT_EQ(failure->number, c.error == -1 ? 0 : c.error) << c.name;
        }
        EXPECT_EQ(kindAt(node), c.kind) << c.name;
    }
}

TEST_F(FileTargets, ASocketIsRefused) {
    const QString socket = path(u"s.txt"_s);
    const int fd = makeSocket(socket);
    ASSERT_GE(fd, 0);
    const auto failure = replaceFile(socket, "report\r\n");
    ::close(fd);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->description.contains(u"utičnica"_s));
    EXPECT_EQ(kindAt(socket), S_IFSOCK);
}

TEST_F(FileTargets, TheFileSystemsNameLimitIsAskedAndNeverAbove255) {
    EXPECT_EQ(nameLimitBytes(m_dir.path()), 255);
    // This folder does not exist, so it cannot be asked for its limit; the answer is 255 all the
    // same.
    EXPECT_EQ(nameLimitBytes(path(u"not/there"_s)), 255);
}

} // namespace
} // namespace vesk
