#include "engine/platform/sqlite/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// What the kind column says the value column holds.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// How long a write waits for another program that holds the file locked.
constexpr int kBusyTimeoutMs = 3000;

std::string Prefix(const std::string& path) {
    return "Key-value store " + path + ": ";
}

std::runtime_error Failure(const std::string& path, const std::string& what, sqlite3* db) {
    return std::runtime_error(Prefix(path) + what + ": " + sqlite3_errmsg(db));
}

// A prepared statement, finalized with its owner.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            std::string message = sqlite3_errmsg(db);
            sqlite3_finalize(stmt_);
            throw std::runtime_error(message);
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// One use of a kept statement; resetting it afterwards lets go of its read lock.
class Use {
  public:
    explicit Use(const Statement& s) : stmt_(s.get()) {}
    ~Use() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_;
};

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The value of a row, or nothing when the row does not hold what its kind says.
std::optional<KeyValueStore::Value> Decode(sqlite3_stmt* s, int kindColumn) {
    if (sqlite3_column_type(s, kindColumn) != SQLITE_INTEGER)
        return std::nullopt;
    const int valueColumn = kindColumn + 1;
    const int type = sqlite3_column_type(s, valueColumn);
    switch (sqlite3_column_int64(s, kindColumn)) {
        case kInt: {
            if (type != SQLITE_INTEGER)
                return std::nullopt;
            sqlite3_int64 v = sqlite3_column_int64(s, valueColumn);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return std::nullopt;
            return KeyValueStore::Value(static_cast<int>(v));
        }
        case kFloat: {
            if (type != SQLITE_INTEGER)
                return std::nullopt;
            sqlite3_int64 bits = sqlite3_column_int64(s, valueColumn);
            if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max())
                return std::nullopt;
            return KeyValueStore::Value(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
        }
        case kString: {
            if (type != SQLITE_TEXT && type != SQLITE_BLOB)
                return std::nullopt;
            const auto* p = static_cast<const char*>(sqlite3_column_blob(s, valueColumn));
            const int n = sqlite3_column_bytes(s, valueColumn);
            return KeyValueStore::Value(std::string(p ? p : "", static_cast<size_t>(n)));
        }
        default:
            return std::nullopt;
    }
}

// Why the file at path cannot be a store, judged from its first bytes; nothing when it may be.
std::optional<std::string> HeaderProblem(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "cannot be read (" + std::string(std::strerror(errno)) + ")";
    char header[16];
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof header)) {
        ssize_t n = ::read(fd, header + got, sizeof header - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int e = errno;
            ::close(fd);
            return "cannot be read (" + std::string(std::strerror(e)) + ")";
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got == 0)
        return std::nullopt;  // an empty file is a new database to SQLite
    // The 16-byte magic includes the terminating zero of the literal.
    if (got < 16 || std::memcmp(header, "SQLite format 3", 16) != 0)
        return std::string("is not an SQLite database");
    return std::nullopt;
}

// Renames the file aside to "<path>.corrupt-<YYYYMMDD-HHMMSS>[-N]" without ever replacing
// another file, and its journal files with it; returns the new name.
std::string MoveAside(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".corrupt-" + stamp;

    auto moveNoReplace = [](const std::string& from, const std::string& to) {
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // A file system without RENAME_NOREPLACE: check first, then rename.
        std::error_code ec;
        if (std::filesystem::exists(to, ec))
            return EEXIST;
        return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };

    for (int n = 0; n < 10000; ++n) {
        const std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        int err = moveNoReplace(path, target);
        if (err == EEXIST)
            continue;
        if (err != 0)
            throw std::runtime_error(Prefix(path) +
                                     "the file is not a valid store and cannot be "
                                     "moved aside to " +
                                     target + ": " + std::strerror(err));
        // A journal left beside the file belongs to it; SQLite would delete or replay it
        // against the new store.
        for (const char* sidecar : {"-journal", "-wal", "-shm"}) {
            std::error_code ec;
            if (!std::filesystem::exists(path + sidecar, ec))
                continue;
            err = moveNoReplace(path + sidecar, target + sidecar);
            if (err != 0)
                throw std::runtime_error(Prefix(path) + "cannot move " + path + sidecar +
                                         " aside to " + target + sidecar + ": " +
                                         std::strerror(err));
        }
        return target;
    }
    throw std::runtime_error(Prefix(path) + "no free name to move the file aside to");
}

// Runs one statement of constant text to its end; false, with the error left in the
// handle, when it fails.
bool Exec(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
    if (rc == SQLITE_DONE || rc == SQLITE_OK) {
        sqlite3_finalize(s);
        return true;
    }
    // Finalizing keeps the statement's error message in the handle.
    sqlite3_finalize(s);
    return false;
}

// Why an SQLite error met while looking over an existing file makes it unusable as a store.
// Errors that say nothing about the file itself (locked, out of memory, disk full) throw, so
// a good file is never moved aside for them.
std::string Unusable(sqlite3* db, int rc, const std::string& path) {
    const std::string message = sqlite3_errmsg(db);
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw std::runtime_error(Prefix(path) +
                                     "the file is in use by another program: " + message);
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
            throw std::runtime_error(Prefix(path) + "cannot check the file: " + message);
        case SQLITE_NOTADB:
            return "is not an SQLite database";
        case SQLITE_CORRUPT:
            return "is damaged (" + message + ")";
        default:
            return "cannot be read (" + message + ")";
    }
}

// Runs a query of constant text, handing each row to fn; the SQLite error code otherwise.
template <class Fn>
int Query(sqlite3* db, const char* sql, Fn&& fn) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            fn(s);
    if (rc == SQLITE_DONE)
        rc = SQLITE_OK;
    // On failure the message stays in the handle through the finalize.
    sqlite3_finalize(s);
    return rc;
}

std::string Column(sqlite3_stmt* s, int i) {
    const auto* p = sqlite3_column_text(s, i);
    return p ? std::string(reinterpret_cast<const char*>(p)) : std::string();
}

bool SameWord(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// Why the opened file is not a store of ours; nothing when it is one or holds nothing yet.
std::optional<std::string> Inspect(sqlite3* db, const std::string& path) {
    // The full check: the quick one does not compare the indexes with the table, and a key
    // missing from its index reads as missing, so its row would be overwritten.
    std::string verdict;
    int rc = Query(db, "PRAGMA integrity_check", [&](sqlite3_stmt* s) {
        if (verdict.empty())
            verdict = Column(s, 0);
    });
    if (rc != SQLITE_OK)
        return Unusable(db, rc, path);
    if (verdict != "ok")
        return "failed its integrity check (" + verdict + ")";

    bool hasTable = false;
    std::string stranger;
    rc = Query(db, "SELECT type, name FROM sqlite_schema", [&](sqlite3_stmt* s) {
        const std::string type = Column(s, 0), name = Column(s, 1);
        if (type == "table" && name == "entries")
            hasTable = true;
        else if (type == "index" && name == "sqlite_autoindex_entries_1")
            return;
        else if (stranger.empty())
            stranger = type + " " + name;
    });
    if (rc != SQLITE_OK)
        return Unusable(db, rc, path);
    if (!stranger.empty())
        return "holds the data of another program (" + stranger + ")";
    if (!hasTable)
        return std::nullopt;

    struct Expected {
        const char* name;
        const char* type;
        int pk;
    };
    static constexpr Expected kShape[] = {
        {"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"value", "", 0}};
    size_t index = 0;
    bool same = true;
    rc = Query(db, "SELECT name, type, pk FROM pragma_table_info('entries') ORDER BY cid",
               [&](sqlite3_stmt* s) {
                   if (index >= std::size(kShape) || !SameWord(Column(s, 0), kShape[index].name) ||
                       !SameWord(Column(s, 1), kShape[index].type) ||
                       sqlite3_column_int(s, 2) != kShape[index].pk)
                       same = false;
                   ++index;
               });
    if (rc != SQLITE_OK)
        return Unusable(db, rc, path);
    if (!same || index != std::size(kShape))
        return std::string("has a table of another shape");
    return std::nullopt;
}

template <class T>
T Pick(const std::optional<KeyValueStore::Value>& v, T fallback) {
    if (v)
        if (const T* p = std::get_if<T>(&*v))
            return *p;
    return fallback;
}

}  // namespace

struct SqliteStore::Db {
    sqlite3* handle = nullptr;
    std::unique_ptr<Statement> select, upsert, remove, removeAll, all;

    ~Db() {
        select.reset();
        upsert.reset();
        remove.reset();
        removeAll.reset();
        all.reset();
        sqlite3_close(handle);
    }
};

SqliteStore::SqliteStore(std::string path, Logger log)
    : path_(std::move(path)), log_(std::move(log)) {
    if (!log_)
        log_ = [](const std::string& line) { std::cerr << line << '\n'; };
    Open();
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::Open() {
    namespace fs = std::filesystem;
    const fs::path file(path_);
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec || !fs::is_directory(file.parent_path()))
            throw std::runtime_error(Prefix(path_) + "cannot create the folder " +
                                     file.parent_path().string() + ": " +
                                     (ec ? ec.message() : "a file is in the way"));
    }
    const auto status = fs::status(file, ec);
    const bool existed = fs::exists(status);
    if (existed && !fs::is_regular_file(status))
        throw std::runtime_error(Prefix(path_) + "it is not a file");

    auto connect = [this] {
        auto db = std::make_unique<Db>();
        int rc = sqlite3_open_v2(path_.c_str(), &db->handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            throw Failure(path_, "cannot open the file", db->handle);
        sqlite3_extended_result_codes(db->handle, 1);
        sqlite3_busy_timeout(db->handle, kBusyTimeoutMs);
        return db;
    };

    std::optional<std::string> problem;
    if (existed)
        problem = HeaderProblem(path_);
    if (!problem) {
        db_ = connect();
        if (existed)
            problem = Inspect(db_->handle, path_);
        if (problem)
            db_.reset();  // closed before it is renamed
    }
    if (problem) {
        const std::string aside = MoveAside(path_);
        log_(Prefix(path_) + "the file " + *problem + "; moved it aside to " + aside +
             " and started an empty store");
        db_ = connect();
    }

    sqlite3* h = db_->handle;
    if (!Exec(h, "PRAGMA synchronous = FULL"))
        throw Failure(path_, "cannot set up the file", h);
    bool hasTable = false;
    if (Query(h, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'entries'",
              [&](sqlite3_stmt*) { hasTable = true; }) != SQLITE_OK)
        throw Failure(path_, "cannot read the file", h);
    if (!hasTable &&
        !Exec(h,
              "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
              "value)"))
        throw Failure(path_, "cannot create the table", h);
    try {
        db_->select =
            std::make_unique<Statement>(h, "SELECT kind, value FROM entries WHERE key = ?1");
        db_->upsert = std::make_unique<Statement>(
            h,
            "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        db_->remove = std::make_unique<Statement>(h, "DELETE FROM entries WHERE key = ?1");
        db_->removeAll = std::make_unique<Statement>(h, "DELETE FROM entries");
        db_->all =
            std::make_unique<Statement>(h, "SELECT key, kind, value FROM entries ORDER BY key");
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(Prefix(path_) + "cannot prepare its statements: " + e.what());
    }
}

std::optional<KeyValueStore::Value> SqliteStore::Read(const std::string& key) const {
    Use use(*db_->select);
    BindText(*use, 1, key);
    int rc = sqlite3_step(*use);
    if (rc == SQLITE_ROW)
        return Decode(*use, 0);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    throw Failure(path_, "cannot read '" + key + "'", db_->handle);
}

bool SqliteStore::HasKey(const std::string& key) const {
    return Read(key).has_value();
}

int SqliteStore::GetInt(const std::string& key, int fallback) const {
    return Pick(Read(key), fallback);
}

float SqliteStore::GetFloat(const std::string& key, float fallback) const {
    return Pick(Read(key), fallback);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) const {
    return Pick(Read(key), fallback);
}

void SqliteStore::RequireLiveTransaction() const {
    // After some failures SQLite rolls the whole transaction back by itself; a later write
    // would then be committed on its own, outside the unit it belongs to.
    if (depth_ > 0 && sqlite3_get_autocommit(db_->handle))
        throw std::runtime_error(Prefix(path_) +
                                 "the transaction was already rolled back by an earlier failure");
}

void SqliteStore::Write(const std::string& key, const Value& value) {
    RequireLiveTransaction();
    Use use(*db_->upsert);
    BindText(*use, 1, key);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(*use, 2, kInt);
        sqlite3_bind_int(*use, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // The bit pattern, so NaN (which SQLite turns into NULL) and -0 come back as they were.
        sqlite3_bind_int(*use, 2, kFloat);
        sqlite3_bind_int64(*use, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        sqlite3_bind_int(*use, 2, kString);
        BindText(*use, 3, std::get<std::string>(value));
    }
    if (sqlite3_step(*use) != SQLITE_DONE)
        throw Failure(path_, "cannot write '" + key + "'", db_->handle);
}

void SqliteStore::SetInt(const std::string& key, int value) {
    Write(key, value);
}
void SqliteStore::SetFloat(const std::string& key, float value) {
    Write(key, value);
}
void SqliteStore::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

void SqliteStore::DeleteKey(const std::string& key) {
    RequireLiveTransaction();
    Use use(*db_->remove);
    BindText(*use, 1, key);
    if (sqlite3_step(*use) != SQLITE_DONE)
        throw Failure(path_, "cannot delete '" + key + "'", db_->handle);
}

void SqliteStore::DeleteAll() {
    RequireLiveTransaction();
    Use use(*db_->removeAll);
    if (sqlite3_step(*use) != SQLITE_DONE)
        throw Failure(path_, "cannot delete every key", db_->handle);
}

void SqliteStore::Undo(bool outer) noexcept {
    sqlite3* h = db_->handle;
    if (sqlite3_get_autocommit(h))
        return;  // SQLite already rolled everything back
    if (outer) {
        Exec(h, "ROLLBACK");
    } else {
        Exec(h, "ROLLBACK TO nested");
        Exec(h, "RELEASE nested");
    }
}

void SqliteStore::Transaction(const std::function<void()>& writes) {
    const bool outer = depth_ == 0;
    if (!outer)
        RequireLiveTransaction();
    sqlite3* h = db_->handle;
    if (!Exec(h, outer ? "BEGIN IMMEDIATE" : "SAVEPOINT nested"))
        throw Failure(path_, "cannot start a transaction", h);
    ++depth_;
    try {
        writes();
    } catch (...) {
        --depth_;
        Undo(outer);
        throw;
    }
    --depth_;
    if (!Exec(h, outer ? "COMMIT" : "RELEASE nested")) {
        std::runtime_error failure = Failure(path_, "cannot commit the transaction", h);
        if (outer)
            Undo(true);
        throw failure;
    }
}

std::optional<std::string> SqliteStore::WriteProblem() {
    if (sqlite3_db_readonly(db_->handle, "main") == 1)
        return Prefix(path_) + "the file is read-only";
    // A write needs the journal beside the file, as every real one does.
    struct Undone {};
    try {
        Transaction([&] {
            Write("writeProbe", 0);
            throw Undone{};
        });
    } catch (const Undone&) {
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::vector<KeyValueStore::Entry> SqliteStore::All() const {
    std::vector<Entry> out;
    Use use(*db_->all);
    int rc;
    while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
        auto value = Decode(*use, 1);
        if (!value)
            continue;  // a row written by someone else, not a value of ours
        const auto* key = static_cast<const char*>(sqlite3_column_blob(*use, 0));
        const int n = sqlite3_column_bytes(*use, 0);
        out.push_back({std::string(key ? key : "", static_cast<size_t>(n)), std::move(*value)});
    }
    if (rc != SQLITE_DONE)
        throw Failure(path_, "cannot list the keys", db_->handle);
    return out;
}

}  // namespace engine
