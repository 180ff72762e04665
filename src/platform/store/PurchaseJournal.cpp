/*
 * Keeps all orders in memory in orders_, filled by Load, and answers every lookup from there.
 * Record and SetOrderNo write to the database first and change the copy in memory only when that
 * succeeded. Mark works the other way round: it changes the state in memory and notes the id in
 * unsavedMarks_, which TakeMarks later hands over for the profile's save. Load must have succeeded
 * before Record or SetOrderNo, which use the statements it prepares.
 */
#include "platform/store/PurchaseJournal.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/store/SqliteDb.h"
#include "platform/store/SqliteStatement.h"

namespace holdout {

// The journal's two writes, compiled once by Load and run again for each order. The connection
// must be open when this is built.
struct PurchaseJournal::Statements {
    explicit Statements(SqliteDb& db)
        : insert(db, kInsert), setOrderNo(db, kSetOrderNo) {}
    bool prepared() const { return insert.prepareResult() == SQLITE_OK && setOrderNo.prepareResult() == SQLITE_OK; }
    // The state is fixed in the text, so NewOrderProblem has to refuse an order that is not
    // pending: memory and file would differ.
    static constexpr const char* kInsert =
        "INSERT INTO purchase_journal (order_id, order_no, product_id, path, state, created_at)"
        " VALUES (?1, ?2, ?3, ?4, 'pending', ?5)";
    static constexpr const char* kSetOrderNo =
        "UPDATE purchase_journal SET order_no = ?2 WHERE order_id = ?1";
    SqliteStatement insert;
    SqliteStatement setOrderNo;
};

namespace {

// StateNamed tries these in turn, so a new state has to be added here as well as in
// JournalStateName, or Load refuses rows that hold it.
constexpr JournalState kStates[] = {JournalState::Pending, JournalState::Credited, JournalState::Failed};

std::optional<JournalState> StateNamed(std::string_view name) {
    for (JournalState state : kStates)
        if (JournalStateName(state) == name) return state;
    return std::nullopt;
}

std::string_view NewOrderProblem(const JournalOrder& order) {
    if (order.orderId.empty()) return "it has no order id";
    if (order.productId.empty()) return "it has no product";
    if (order.path.empty()) return "it has no payment path";
    if (order.state != JournalState::Pending) return "a new order must be pending";
    return "";
}

std::vector<JournalOrder> OldestFirst(std::vector<JournalOrder> orders) {
    // Stable: orders of the same second keep the order they were recorded in.
    std::stable_sort(orders.begin(), orders.end(),
                     [](const JournalOrder& a, const JournalOrder& b) { return a.createdAt < b.createdAt; });
    return orders;
}

}  // namespace

std::string_view JournalStateName(JournalState state) {
    switch (state) {
        case JournalState::Pending: return "pending";
        case JournalState::Credited: return "credited";
        case JournalState::Failed: return "failed";
    }
    return "pending";
}

PurchaseJournal::PurchaseJournal(SqliteDb& db, std::string profileName)
    : db_(db), profileName_(std::move(profileName)) {}

PurchaseJournal::~PurchaseJournal() = default;

bool PurchaseJournal::Load() {
    statements_ = std::make_unique<Statements>(db_);
    if (!statements_->prepared()) return Fail("could not be prepared");
    // The table's CHECKs hold for every row here: the profile's integrity check has verified them.
    SqliteStatement rows(db_,
                         "SELECT order_id, order_no, product_id, path, state, created_at"
                         " FROM purchase_journal ORDER BY rowid");
    int rc = SQLITE_ROW;
    while ((rc = rows.Step()) == SQLITE_ROW) {
        std::optional<JournalState> state = StateNamed(rows.ColumnText(4));
        if (!state) {
            Log::Error(Subject() + " holds order '" + rows.ColumnText(0) + "' in the unknown state '" +
                       rows.ColumnText(4) + "'");
            return false;
        }
        orders_.push_back({rows.ColumnText(0), rows.ColumnText(1), rows.ColumnText(2), rows.ColumnText(3),
                           *state, rows.ColumnInt(5)});
    }
    // The loop ends on an error as well as after the last row; only SQLITE_DONE means that all
    // orders were read.
    return rc == SQLITE_DONE || Fail("could not be loaded");
}

bool PurchaseJournal::Record(const JournalOrder& order) {
    std::string_view problem = FindOrder(order.orderId) ? "its order id is taken" : NewOrderProblem(order);
    if (!problem.empty()) {
        Log::Error(Subject() + ": order '" + order.orderId + "' not recorded: " + std::string(problem));
        return false;
    }
    // Outside any transaction, so the insert commits (and is synced) before Step returns.
    assert(sqlite3_get_autocommit(db_.handle()));
    SqliteStatement& insert = statements_->insert;
    insert.Bind(1, std::string_view(order.orderId));
    insert.Bind(2, std::string_view(order.orderNo));
    insert.Bind(3, std::string_view(order.productId));
    insert.Bind(4, std::string_view(order.path));
    insert.Bind(5, std::int64_t{order.createdAt});
    if (!insert.Execute()) return Fail("could not record order '" + order.orderId + "'");
    // Reached only after the insert succeeded, so an order the disk refused can be recorded again
    // under the same id.
    orders_.push_back(order);
    return true;
}

bool PurchaseJournal::SetOrderNo(std::string_view orderId, std::string_view orderNo) {
    JournalOrder* order = FindOrder(orderId);
    if (!order || orderNo.empty()) {
        Log::Error(Subject() + ": order '" + std::string(orderId) +
                   (order ? "' cannot take an empty order number"
                          : "' is not in the journal; its order number is not stored"));
        return false;
    }
    assert(sqlite3_get_autocommit(db_.handle()));
    statements_->setOrderNo.Bind(1, orderId);
    statements_->setOrderNo.Bind(2, orderNo);
    if (!statements_->setOrderNo.Execute())
        return Fail("could not store the order number of '" + std::string(orderId) + "'");
    // The state plays no part here: a settled order can still take a number, and a later number
    // replaces the earlier one.
    order->orderNo = orderNo;
    return true;
}

bool PurchaseJournal::MarkCredited(std::string_view orderId) {
    return Mark(orderId, JournalState::Credited);
}
bool PurchaseJournal::MarkFailed(std::string_view orderId) {
    return Mark(orderId, JournalState::Failed);
}

// Pending is the only state that can be left. If MarkCredited is called twice for one pending
// order, the first call returns true and the second finds Credited, logs a warning and returns
// false, so a caller that credits only on true does so once.
bool PurchaseJournal::Mark(std::string_view orderId, JournalState outcome) {
    JournalOrder* order = FindOrder(orderId);
    if (!order || order->state != JournalState::Pending) {
        std::string was =
            order ? "is already " + std::string(JournalStateName(order->state)) : "is not in the journal";
        Log::Warning(Subject() + ": order '" + std::string(orderId) + "' " + was + "; it is not marked " +
                     std::string(JournalStateName(outcome)));
        return false;
    }
    order->state = outcome;
    unsavedMarks_.emplace(orderId);
    return true;
}

std::map<std::string, JournalState, std::less<>> PurchaseJournal::TakeMarks() {
    std::map<std::string, JournalState, std::less<>> marks;
    // FindOrder cannot return null here: Mark adds only ids it has found, and orders are never
    // removed from orders_.
    for (const std::string& orderId : unsavedMarks_) marks.emplace(orderId, FindOrder(orderId)->state);
    // From here on the caller alone holds these outcomes as unsaved; a second call returns an
    // empty map unless Mark succeeded in between.
    unsavedMarks_.clear();
    return marks;
}

std::optional<JournalOrder> PurchaseJournal::Find(std::string_view orderId) const {
    const JournalOrder* order = FindOrder(orderId);
    // A copy, because a pointer into orders_ may dangle after the next Record.
    return order ? std::optional<JournalOrder>(*order) : std::nullopt;
}

std::vector<JournalOrder> PurchaseJournal::Pending() const {
    std::vector<JournalOrder> pending;
    std::copy_if(orders_.begin(), orders_.end(), std::back_inserter(pending),
                 [](const JournalOrder& order) { return order.state == JournalState::Pending; });
    return OldestFirst(std::move(pending));
}

std::vector<JournalOrder> PurchaseJournal::All() const {
    return OldestFirst(orders_);
}

JournalOrder* PurchaseJournal::FindOrder(std::string_view orderId) {
    auto it = std::find_if(orders_.begin(), orders_.end(),
                           [&](const JournalOrder& order) { return order.orderId == orderId; });
    return it == orders_.end() ? nullptr : &*it;
}

const JournalOrder* PurchaseJournal::FindOrder(std::string_view orderId) const {
    // The cast only shares the search; the non-const version changes nothing itself.
    return const_cast<PurchaseJournal*>(this)->FindOrder(orderId);
}

std::string PurchaseJournal::Subject() const {
    return "purchase journal of profile " + profileName_;
}

bool PurchaseJournal::Fail(std::string_view what) const {
    // The connection reports its latest error, so this has to be called right after the failed
    // step, before the connection is used again.
    Log::Error(Subject() + " " + std::string(what) + ": " + db_.error());
    return false;
}

}  // namespace holdout
