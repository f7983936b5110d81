/*
 * Keeps a disk as a flat map from normalised path text to shared nodes, and hands out file handles
 * that work on the same nodes. A handle therefore keeps its node after the name is renamed,
 * replaced or erased, and it must not outlive the file system it refers back to. Counted
 * operations first pass through one gate that numbers and logs them and decides whether a fault
 * strikes, before anything is changed. The setup and inspection helpers, mayReplace and stamp
 * bypass that gate, so they neither shift the numbering nor fail. Creating a file needs an
 * existing directory somewhere above it, so a test makes one first.
 */
#pragma once

#include "files/FileSystem.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ostrivan::test {

// Files held in memory, with faults on demand: a disk that fills after N bytes, one chosen call
// that fails, or a crash from a chosen call on (nothing after it reaches the files, and a write
// caught by it lands only its first half). Every call of either interface counts, in order.
// Whoever runs the tests, root or not, meets the same faults.
class MemoryFileSystem final : public FileSystem
{
public:
    enum class Kind
    {
        Regular,
        Directory,
        Fifo,
        Device
    };

    struct Node
    {
        Kind kind = Kind::Regular;
        std::vector<std::uint8_t> bytes;
        bool readOnly = false; // a file: not to be opened for writing; a directory: no new names
        // Compared as an identity only, never dereferenced: null when free, otherwise the address
        // of the handle that holds the lock, or of m_outsider.
        const void* lockedBy = nullptr;
        std::int64_t revision = 0; // moves on with every change of the bytes
    };

    // What the files look like from outside.
    void makeDirectory(const std::filesystem::path& path)
    {
        m_nodes[key(path)] = node(Kind::Directory);
    }
    void makeSpecial(const std::filesystem::path& path, Kind kind)
    {
        m_nodes[key(path)] = node(kind);
    }
    // Needs no parent and costs no budget. A fresh node takes the name, so handles opened earlier
    // keep the old bytes, and any lock or read-only mark is gone from the path.
    void put(const std::filesystem::path& path, std::vector<std::uint8_t> bytes)
    {
        auto n = node(Kind::Regular);
        n->bytes = std::move(bytes);
        n->revision = ++m_revisions;
        m_nodes[key(path)] = n;
    }
    void setReadOnly(const std::filesystem::path& path, bool readOnly)
    {
        if (auto n = find(path))
            n->readOnly = readOnly;
    }
    void erase(const std::filesystem::path& path) { m_nodes.erase(key(path)); }
    // The bytes of a regular file; nothing for anything else.
    std::optional<std::vector<std::uint8_t>> contents(const std::filesystem::path& path) const
    {
        const auto it = m_nodes.find(key(path));
        if (it == m_nodes.end() || it->second->kind != Kind::Regular)
            return std::nullopt;
        return it->second->bytes;
    }
    std::optional<Kind> kindOf(const std::filesystem::path& path) const
    {
        const auto it = m_nodes.find(key(path));
        if (it == m_nodes.end())
            return std::nullopt;
        return it->second->kind;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& [name, n] : m_nodes)
            out.push_back(name);
        return out;
    }
    // Another program holds the file's lock, or lets go of it.
    void holdLock(const std::filesystem::path& path, bool held)
    {
        if (auto n = find(path))
            n->lockedBy = held ? &m_outsider : nullptr;
    }

    // Faults.
    void fillAfter(std::int64_t bytes) { m_budget = bytes; }
    // Calls are numbered from 1 since construction or the last reset, and 0 means no fault. With
    // 3, the third call fails and the fourth goes through again.
    void failAtCall(int call) { m_failAt = call; }
    void crashAtCall(int call) { m_crashAt = call; }
    // The call count runs on, so a fault set afterwards still has to be numbered from the start
    // and not from here.
    void clearFaults()
    {
        m_budget = std::numeric_limits<std::int64_t>::max();
        m_failAt = 0;
        m_crashAt = 0;
    }
    // Back to an empty disk without faults, as if made anew.
    void reset()
    {
        m_nodes.clear();
        clearFaults();
        m_calls = 0;
        m_unique = 0;
        m_log.clear();
    }
    int calls() const { return m_calls; }
    const std::vector<std::string>& callLog() const { return m_log; }
    bool crashed() const { return m_crashAt != 0 && m_calls >= m_crashAt; }

    std::unique_ptr<File> open(const std::filesystem::path& path, Mode mode) override
    {
        // Asked before anything else, so an injected failure leaves no new node or folder behind.
        if (!call("open"))
            return nullptr;
        auto n = find(path);
        if (!n) {
            if (mode != Mode::ReadWriteCreate || !makeParents(path))
                return nullptr;
            n = node(Kind::Regular);
            m_nodes[key(path)] = n;
        }
        if (n->kind != Kind::Regular || (mode == Mode::ReadWriteCreate && n->readOnly))
            return nullptr;
        return std::make_unique<MemoryFile>(*this, n, mode == Mode::ReadOnly);
    }

    std::unique_ptr<File> createUnique(const std::filesystem::path& target,
                                       std::filesystem::path& created) override
    {
        if (!call("createUnique") || !makeParents(target))
            return nullptr;
        std::filesystem::path name;
        do {
            name = target;
            // Appends to the file name without a separator: the first one for "/d/a.txt" is
            // "/d/a.txt.1". Numbers are not reused before a reset, and names already taken are
            // skipped.
            name += "." + std::to_string(++m_unique);
        } while (find(name));
        auto n = node(Kind::Regular);
        m_nodes[key(name)] = n;
        created = name;
        return std::make_unique<MemoryFile>(*this, n, false);
    }

    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        if (!call("rename"))
            return false;
        auto n = find(from);
        const auto there = find(to);
        if (!n || !mayCreateIn(to) || !mayCreateIn(from) ||
            (there && there->kind == Kind::Directory))
            return false;
        // The shared pointer n keeps the node alive between the two steps. Erasing first also
        // makes a rename onto the same name keep the file.
        m_nodes.erase(key(from));
        m_nodes[key(to)] = n;
        return true;
    }

    bool remove(const std::filesystem::path& path) override
    {
        if (!call("remove") || !find(path) || !mayCreateIn(path))
            return false;
        m_nodes.erase(key(path));
        return true;
    }

    bool syncDirectory(const std::filesystem::path& directory) override
    {
        if (!call("syncDirectory"))
            return false;
        const auto n = find(directory);
        // Changes show in the map at once, so there is nothing to flush; the call only gives
        // faults a place to strike.
        return n && n->kind == Kind::Directory;
    }

    bool mayReplace(const std::filesystem::path& path) override
    {
        const auto n = find(path);
        return !n || !n->readOnly;
    }

    std::optional<FileStamp> stamp(const std::filesystem::path& path) override
    {
        const auto n = find(path);
        // A missing file is a successful answer with a default stamp, not an empty optional.
        if (!n)
            return FileStamp{};
        // The node's address serves as the file's identity, so it follows a rename, while put
        // brings a new node. The revision fills both of the last two values in place of clock
        // times, so two changes in quick succession still differ.
        return FileStamp{true,
                         1,
                         static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(n.get())),
                         static_cast<std::uint32_t>(n->kind),
                         static_cast<std::int64_t>(n->bytes.size()),
                         n->revision,
                         n->revision};
    }

private:
    class MemoryFile final : public File
    {
    public:
        MemoryFile(MemoryFileSystem& owner, std::shared_ptr<Node> n, bool readOnly)
            : m_owner(owner), m_node(std::move(n)), m_readOnly(readOnly)
        {
        }
        ~MemoryFile() override
        {
            // Frees only this handle's own lock; one held by another handle or by the outsider
            // stays.
            if (m_node->lockedBy == this)
                m_node->lockedBy = nullptr;
        }

        std::optional<std::int64_t> size() override
        {
            if (!m_owner.call("size"))
                return std::nullopt;
            return static_cast<std::int64_t>(m_node->bytes.size());
        }
        std::optional<std::size_t> readAt(std::int64_t offset, void* buffer,
                                          std::size_t length) override
        {
            if (!m_owner.call("readAt") || offset < 0)
                return std::nullopt;
            const auto& bytes = m_node->bytes;
            const auto at = static_cast<std::size_t>(offset);
            // Reading at or past the end is a success of 0 bytes, distinct from the empty optional
            // of a failure. With 10 bytes, a read of 5 at offset 8 gives 2.
            if (at >= bytes.size())
                return std::size_t{0};
            const std::size_t got = std::min(length, bytes.size() - at);
            std::memcpy(buffer, bytes.data() + at, got);
            return got;
        }
        bool writeAt(std::int64_t offset, const void* data, std::size_t length) override
        {
            // Worked out before call() moves the counter, hence the + 1. Only the write that is
            // itself the crashing call is torn: of 7 bytes, 3 land. Later writes land nothing.
            const bool torn = m_owner.m_crashAt != 0 && m_owner.m_calls + 1 == m_owner.m_crashAt;
            if (!m_owner.call("writeAt") || m_readOnly || offset < 0) {
                if (torn)
                    land(offset, data, length / 2);
                return false;
            }
            const std::int64_t room = m_owner.m_budget;
            // With 10 bytes of budget left, a write of 16 lands 10 and reports failure, and the
            // next non-empty write lands none. Overwriting costs as much as appending, and a
            // negative budget counts as 0.
            const std::size_t fits = room < static_cast<std::int64_t>(length)
                                         ? static_cast<std::size_t>(std::max<std::int64_t>(room, 0))
                                         : length;
            land(offset, data, fits);
            m_owner.m_budget -= static_cast<std::int64_t>(fits);
            return fits == length;
        }
        bool truncate(std::int64_t length) override
        {
            if (!m_owner.call("truncate") || m_readOnly || length < 0)
                return false;
            // Growing fills with zeros and is not charged to the budget.
            m_node->bytes.resize(static_cast<std::size_t>(length));
            m_node->revision = ++m_owner.m_revisions;
            return true;
        }
        bool sync() override { return m_owner.call("sync"); }
        // Never waits: the timeout is ignored and a foreign lock gives Busy at once. Locking again
        // through the same handle succeeds, and an injected fault shows as Unsupported.
        Lock lock(std::chrono::milliseconds) override
        {
            if (!m_owner.call("lock"))
                return Lock::Unsupported;
            if (m_node->lockedBy != nullptr && m_node->lockedBy != this)
                return Lock::Busy;
            m_node->lockedBy = this;
            return Lock::Taken;
        }

    private:
        void land(std::int64_t offset, const void* data, std::size_t length)
        {
            if (length == 0 || offset < 0)
                return;
            auto& bytes = m_node->bytes;
            m_node->revision = ++m_owner.m_revisions;
            const auto at = static_cast<std::size_t>(offset);
            // Writing past the end fills the gap with zeros: 3 bytes at offset 4 of a 2-byte file
            // make it 7 long, with bytes 2 and 3 zero.
            if (bytes.size() < at + length)
                bytes.resize(at + length);
            std::memcpy(bytes.data() + at, data, length);
        }

        MemoryFileSystem& m_owner;
        std::shared_ptr<Node> m_node;
        bool m_readOnly;
    };

    static std::string key(const std::filesystem::path& path)
    {
        std::string k = path.lexically_normal().string();
        // Normalising keeps a trailing slash, so it is cut here to let "/a/b/" and "/a/b" name one
        // node. The root "/" stays whole.
        while (k.size() > 1 && k.back() == '/')
            k.pop_back();
        return k;
    }
    static std::shared_ptr<Node> node(Kind kind)
    {
        auto n = std::make_shared<Node>();
        n->kind = kind;
        return n;
    }
    std::shared_ptr<Node> find(const std::filesystem::path& path) const
    {
        const auto it = m_nodes.find(key(path));
        return it == m_nodes.end() ? nullptr : it->second;
    }
    bool mayCreateIn(const std::filesystem::path& path) const
    {
        // Goes through key first, since the parent of "/a/b/" would otherwise come out as "/a/b"
        // itself. Only the parent is judged, not whether the path exists.
        const auto parent = find(std::filesystem::path(key(path)).parent_path());
        return parent && parent->kind == Kind::Directory && !parent->readOnly;
    }
    // As the operating system's files do for a new file: the missing folders above it are made
    // first, where the nearest existing one takes new names.
    bool makeParents(const std::filesystem::path& path)
    {
        std::vector<std::filesystem::path> missing;
        std::filesystem::path dir = std::filesystem::path(key(path)).parent_path();
        // Stops at the root even when that is absent. For "/a/b/f" with only "/" present, missing
        // holds "/a/b" then "/a", so its last entry is the one whose parent must take new names.
        while (!find(dir) && dir.has_relative_path()) {
            missing.push_back(dir);
            dir = dir.parent_path();
        }
        if (missing.empty() || !mayCreateIn(missing.back()))
            return mayCreateIn(path);
        for (auto it = missing.rbegin(); it != missing.rend(); ++it)
            m_nodes[key(*it)] = node(Kind::Directory);
        return true;
    }
    // Counts the call; false when it is to fail.
    bool call(const char* name)
    {
        ++m_calls;
        m_log.emplace_back(name);
        // A crash holds from its number on, while m_failAt strikes a single call. As the counter
        // is already at least 1 here, an m_failAt of 0 never matches.
        if (m_crashAt != 0 && m_calls >= m_crashAt)
            return false;
        if (m_calls == m_failAt)
            return false;
        return true;
    }

    std::map<std::string, std::shared_ptr<Node>> m_nodes;
    std::int64_t m_budget = std::numeric_limits<std::int64_t>::max();
    int m_failAt = 0;
    int m_crashAt = 0;
    int m_calls = 0;
    int m_unique = 0;
    std::int64_t m_revisions = 0;
    std::vector<std::string> m_log;
    // Only its address matters: it is a lock holder that no handle can be equal to.
    const char m_outsider = 0;
};

} // namespace ostrivan::test
