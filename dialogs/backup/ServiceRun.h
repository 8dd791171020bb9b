#pragma once

#include "platform/fb/ServiceManager.h"

#include <functional>

namespace dlg {

// Runs one backup or restore of the service manager on a worker thread,
// while this thread keeps every window alive: the service's client waits
// inside its calls until the server has output, which would hold the
// windows still for the whole run of a quiet (not verbose) service.
//
// The output lines reach onLine here, in order, and so does the end: an
// error of the service (or of onLine) is raised here once the worker is done.
class ServiceRun
{
public:
    using Job = std::function<void(fb::ServiceManager &services, const fb::ServiceManager::LineCallback &onLine)>;

    // The service manager of the host ("" for this machine's engine) with
    // that login; the job runs on it and returns when the service has ended.
    static void run(const QString &host, const QString &user, const QString &password, Job job,
                    const fb::ServiceManager::LineCallback &onLine);
};

} // namespace dlg
