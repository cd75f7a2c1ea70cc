/*
 * Ends or renews the stop sources that a scope's tasks hold tokens of, and logs the type of an
 * exception that escaped a task.
 */
#include "common/task_scope.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

TaskScope::~TaskScope()
{
    m_current.request_stop();
    m_lifetime.request_stop();
}

void TaskScope::cancelAll()
{
    m_current.request_stop();
    // A stop request can't be withdrawn, so later tasks need a fresh source; tokens already handed
    // out stay stopped.
    m_current = std::stop_source();
}

void TaskScope::logFailure(LogCategory category)
{
    // Only the type: an exception's message may quote what it failed on.
    const std::type_info* type = abi::__cxa_current_exception_type();
    QByteArray name = type ? QByteArray(type->name()) : QByteArrayLiteral("unknown");
    if (type) {
        int status = 0;
        // The demangled name is malloc'd, hence std::free.
        const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                                    &std::free);
        if (status == 0 && demangled)
            name = demangled.get();
    }
    qCWarning(category) << "task: failed with" << name.constData();
}
