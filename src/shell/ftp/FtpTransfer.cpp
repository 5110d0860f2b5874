// The one part of the update check that speaks FTP: libcurl, in its own library that the
// program loads at the first check (FtpModule.cpp), so that starting the window does not load
// libcurl and everything it links.
#include "shell/FtpListing.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace vesk {
namespace {

// State shared by collect() and listFtpFolder() for one exchange; `data` never grows beyond `cap`
// bytes.
struct Sink {
    QByteArray data;
    qsizetype cap = 0;
    bool tooLarge = false;
};

// Called by libcurl for each block received. Returning fewer bytes than were offered makes libcurl
// end the transfer with a write error, which is how an oversized listing is stopped.
size_t collect(char* bytes, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t length = size * count;
    // The cap itself is allowed: with a cap of 10 and 8 bytes held, 2 more are taken, while 3 set
    // tooLarge and none of them is kept.
    if (sink->data.size() + static_cast<qsizetype>(length) > sink->cap) {
        sink->tooLarge = true;
        return 0;
    }
    sink->data.append(bytes, static_cast<qsizetype>(length));
    return length;
}

// Called by libcurl during the exchange; a non-zero return aborts it. With a null flag the
// exchange can't be cancelled and runs until it ends or times out.
int checkCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel != nullptr && cancel->load() ? 1 : 0;
}

// Overwrites the bytes of a secret before they are freed.
struct Wiped {
    QByteArray bytes;
    ~Wiped() { bytes.fill('\0'); }
};

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

FtpListResult failure(int code, const QString& detail) {
    FtpListResult result;
    result.curlCode = code;
    result.detail = detail;
    return result;
}

// The bytes libcurl reads while the exchange runs; they must outlive it.
struct Settings {
    QByteArray url;
    QByteArray user;
    Wiped password;
    QByteArray caFile;
};

// Every option must take: a libcurl that refused one (say the protocol list)
// would otherwise run with weaker defaults.
class OptionSetter {
public:
    explicit OptionSetter(CURL* handle)
        : m_handle(handle) {}

    // After the first refusal the remaining options are skipped, so status() keeps the first error
    // and one check at the end covers them all.
    template <typename Value> void operator()(CURLoption option, Value value) {
        if (m_status == CURLE_OK) {
            m_status = curl_easy_setopt(m_handle, option, value);
        }
    }
    CURLcode status() const { return m_status; }

private:
    CURL* m_handle;
    CURLcode m_status = CURLE_OK;
};

// Without allowPlain the exchange fails unless the connection is encrypted, and the certificate
// must be valid and name the host. DIRLISTONLY asks for bare names instead of a detailed listing.
// NOSIGNAL keeps libcurl from using signals for timeouts, which matters because the exchange runs
// on a worker thread.
void setSession(OptionSetter& set, const FtpListRequest& request, const Settings& settings) {
    set(CURLOPT_URL, settings.url.constData());
    set(CURLOPT_PROTOCOLS_STR, "ftp");
    set(CURLOPT_USERNAME, settings.user.constData());
    set(CURLOPT_PASSWORD, settings.password.bytes.constData());
    set(CURLOPT_DIRLISTONLY, 1L);
    set(CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    set(CURLOPT_USE_SSL, static_cast<long>(request.allowPlain ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty path leaves libcurl's own default certificates in use.
    if (!settings.caFile.isEmpty()) {
        set(CURLOPT_CAINFO, settings.caFile.constData());
    }
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutMs));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FORBID_REUSE, 1L);
}

// NOPROGRESS must be 0, or libcurl never calls checkCancel(). `sink` and `errors` are kept by
// address, so both must live until the exchange ends.
void setTransfer(OptionSetter& set, Sink& sink, const std::atomic<bool>* cancel, char* errors) {
    set(CURLOPT_WRITEFUNCTION, &collect);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&sink));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &checkCancel);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(const_cast<std::atomic<bool>*>(cancel)));
    set(CURLOPT_ERRORBUFFER, errors);
}

} // namespace

FtpListResult listFtpFolder(const FtpListRequest& request, const std::atomic<bool>* cancel) {
    static std::once_flag initialised;
    // call_once makes concurrent first callers wait until the global setup is done.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const std::optional<QString> url = ftpFolderUrl(request.host, request.folder);
    if (!url) {
        return failure(CURLE_URL_MALFORMAT, QStringLiteral("bad host"));
    }
    const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        return failure(CURLE_FAILED_INIT,
                       QString::fromLatin1(curl_easy_strerror(CURLE_FAILED_INIT)));
    }
    const Settings settings{url->toUtf8(),
                            request.user.toUtf8(),
                            {request.password.toUtf8()},
                            request.caFile.toLocal8Bit()};
    Sink sink;
    sink.cap = request.maxListingBytes;
    char errors[CURL_ERROR_SIZE] = {};
    OptionSetter set(curl.get());
    setSession(set, request, settings);
    setTransfer(set, sink, cancel, errors);
    if (set.status() != CURLE_OK) {
        return failure(set.status(), QString::fromLatin1(curl_easy_strerror(set.status())));
    }

    // Blocks the calling thread until the listing is complete, an error occurs, checkCancel()
    // stops it or a time limit passes.
    const CURLcode code = curl_easy_perform(curl.get());
    FtpListResult result;
    result.curlCode = code;
    // Tells an oversized listing apart from other write errors, since curlCode alone would be the
    // same.
    result.listingTooLarge = sink.tooLarge;
    if (code == CURLE_OK) {
        // A listing cut short by an error is dropped, so a caller never sees part of one.
        result.listing = std::move(sink.data);
    } else {
        // libcurl doesn't fill the buffer for every error; the general text for the code stands in
        // when it is empty.
        result.detail = errors[0] != '\0' ? QString::fromUtf8(errors)
                                          : QString::fromLatin1(curl_easy_strerror(code));
    }
    return result;
}

} // namespace vesk
