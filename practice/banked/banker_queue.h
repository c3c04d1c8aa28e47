#pragma once

#include <algorithm>
#include <vector>

#include "practice/ledger/ledger.h"

namespace practice {

/// Who waits for the bank. People go ahead of computer players, so that nobody sits through their terms.
class BankerQueue {
public:
    const std::vector<int>& uids() const { return uids_; }
    bool contains(int uid) const { return std::find(uids_.begin(), uids_.end(), uid) != uids_.end(); }
    bool personWaits() const { return !uids_.empty() && Ledger::isAccount(uids_.front()); }

    void join(int uid) {
        if (contains(uid)) return;
        uids_.insert(Ledger::isAccount(uid) ? std::find_if_not(uids_.begin(), uids_.end(), Ledger::isAccount)
                                            : uids_.end(),
                     uid);
    }
    /// False for somebody who was not waiting.
    bool leave(int uid) { return std::erase(uids_, uid) > 0; }

private:
    std::vector<int> uids_;
};

}  // namespace practice
