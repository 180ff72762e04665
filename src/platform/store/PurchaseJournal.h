#pragma once
// The profile's record of every order the player started, so that a paid order is credited
// exactly once whatever moment the game dies at. An order is recorded (durably, at once) before
// its payment page opens; its outcome is marked in memory and reaches the file with the
// profile's next flush, in the same transaction as the balance written with it: after a crash
// both are there or neither is. Orders are records of strings; what they buy is the game's business.
// The journal belongs to a ProfileDatabase and uses its connection.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class SqliteDb;

enum class JournalState { Pending, Credited, Failed };

// "pending", "credited", "failed": as stored, and for printouts.
std::string_view JournalStateName(JournalState state);

struct JournalOrder {
    std::string orderId;    // our own order id, unique, known before anything is sent
    std::string orderNo;    // the pay center's order number, "" until known
    std::string productId;  // what was bought, e.g. "12000COINS"
    std::string path;       // how it is paid and asked about, e.g. "PayC"
    JournalState state = JournalState::Pending;
    long long createdAt = 0;  // Unix seconds
};

class PurchaseJournal {
public:
    PurchaseJournal(const PurchaseJournal&) = delete;
    PurchaseJournal& operator=(const PurchaseJournal&) = delete;
    ~PurchaseJournal();

    // Adds a new pending order and commits it before returning. False, with the reason in the
    // log, when the order has no id, product or path, is not pending, its id is taken, or the
    // disk refused (the order is then not in the journal).
    bool Record(const JournalOrder& order);
    // Stores the pay center's number of a recorded order and commits it before returning.
    bool SetOrderNo(std::string_view orderId, std::string_view orderNo);
    // The outcome of a pending order, saved by the profile's next Flush together with the values
    // written before it. False, changing nothing, when the order is unknown or already settled:
    // a success reported twice, or after a failure, must credit once or not at all.
    bool MarkCredited(std::string_view orderId);
    bool MarkFailed(std::string_view orderId);

    // These see the marks not saved yet.
    std::optional<JournalOrder> Find(std::string_view orderId) const;
    std::vector<JournalOrder> Pending() const;  // oldest first
    std::vector<JournalOrder> All() const;      // oldest first

private:
    friend class ProfileDatabase;
    struct Statements;

    PurchaseJournal(SqliteDb& db, std::string profileName);
    bool Load();
    bool hasUnsavedMarks() const { return !unsavedMarks_.empty(); }
    // The outcomes marked since the last call, for the profile's next save: order id to state.
    std::map<std::string, JournalState, std::less<>> TakeMarks();

    bool Mark(std::string_view orderId, JournalState outcome);
    JournalOrder* FindOrder(std::string_view orderId);
    const JournalOrder* FindOrder(std::string_view orderId) const;
    std::string Subject() const;  // how log lines name the journal
    bool Fail(std::string_view what) const;

    SqliteDb& db_;
    std::string profileName_;  // for the log
    std::unique_ptr<Statements> statements_;
    std::vector<JournalOrder> orders_;                 // in the order they were recorded
    std::set<std::string, std::less<>> unsavedMarks_;  // ids whose state changed since the last Flush
};

}  // namespace holdout
