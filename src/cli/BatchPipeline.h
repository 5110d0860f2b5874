#pragma once

#include "BatchRow.h"
#include "CliSettings.h"
#include "Csv.h"

#include <QByteArray>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The rows of a batch priced by pricing threads while the calling thread reads chunks of
// records ahead and writes the chunks' lines in the input's order. A pricing thread sleeps
// only when no chunk waits: on a busy machine a thread woken for every block waits for a
// processor each time, and a slow one no longer holds the others up, as long as the ring of
// chunks read ahead lasts. Each thread splits the records it takes, prices them in sessions
// of its own and keeps its own copy of the settings: no two threads touch one reference count
// or cache line while they price.
namespace vesk::cli {

// Records read and not yet split, in one buffer reused from chunk to chunk.
struct RawChunk {
    QByteArray bytes;
    std::vector<RawCsvRecord> records;
};

class BatchPipeline {
public:
    // Fills an empty chunk with the next records; none at the end of the input.
    using ReadChunk = std::function<void(RawChunk&)>;
    // Takes a chunk's lines and how many records they came from; false stops the run.
    using WriteLines = std::function<bool(const QByteArray& lines, std::size_t records)>;

    enum class End { Priced, NotAllPriced, WriteFailed };

    BatchPipeline(const BatchColumns& columns, const CliSettings& settings, int threads);
    BatchPipeline(const BatchPipeline&) = delete;
    BatchPipeline& operator=(const BatchPipeline&) = delete;
    ~BatchPipeline();

    End run(const ReadChunk& read, const WriteLines& write);

private:
    struct alignas(64) Chunk {
        RawChunk raw;
        QByteArray lines;
        bool allPriced = true;
        bool done = false;
    };
    struct alignas(64) Worker {
        CliSettings settings;
        BatchRowRuns runs{settings};
    };

    void price(Worker& worker);
    void priceChunk(Worker& worker, Chunk& chunk) const;
    Chunk& slot(std::size_t index) { return m_chunks[index % m_chunks.size()]; }
    // The reading thread waits for these two; under the lock.
    bool awaitedDone() { return slot(m_written).done && slot(m_awaited).done; }

    const BatchColumns& m_columns;
    std::vector<Chunk> m_chunks; // a ring: chunk i in slot i % size
    std::vector<Worker> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_chunkFilled; // a pricing thread may take one
    std::condition_variable m_headDone;    // the chunk to write next is priced
    std::size_t m_filled = 0;              // chunks read
    std::size_t m_taken = 0;               // chunks a pricing thread took
    std::size_t m_written = 0;             // chunks written
    std::size_t m_awaited = 0;             // the chunk the reading thread waits for besides
    int m_waitingWorkers = 0;
    bool m_waitingForHead = false;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace vesk::cli
