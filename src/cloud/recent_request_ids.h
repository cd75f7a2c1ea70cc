#pragma once
// The identifiers of the latest hosted answers, newest first. Main thread only.

#include <QString>

#include <vector>

class RecentRequestIDs {
public:
    static constexpr std::size_t capacity = 5;
    void record(const QString& id);
    const std::vector<QString>& ids() const { return m_ids; }  // newest first

private:
    std::vector<QString> m_ids;
};
