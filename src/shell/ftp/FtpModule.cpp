// The FTP exchange as a library the program loads at its first update check
// (LateModules.cpp resolves this entry by name).
#include "shell/FtpListing.h"
#include "shell/LateModules.h"

extern "C" Q_DECL_EXPORT void veskListFtpFolder(const vesk::FtpListRequest* request,
                                                const std::atomic<bool>* cancel,
                                                vesk::FtpListResult* result) {
    *result = vesk::listFtpFolder(*request, cancel);
}
