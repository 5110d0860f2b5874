#include "BatchPipeline.h"

#include <algorithm>

namespace vesk::cli {

namespace {

// Chunks read ahead of the one written next: at 2 µs a row, enough for some milliseconds of
// every thread's work, so that a thread that waits for a processor holds no one up. The
// reading thread sleeps until a quarter of them is priced, so that on one processor it does
// not take turns with the pricing thread for every chunk.
constexpr std::size_t kRingChunks = 1024;
// The input those chunks may hold at most, whatever the length of their records.
constexpr qsizetype kRingBytes = qsizetype{16} * 1024 * 1024;

QString ownCopy(const QString& text) {
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}

// The same settings with strings of their own: a string shared between threads is a
// reference count on one cache line that every copy and destruction writes.
CliSettings ownCopy(const CliSettings& settings) {
    CliSettings copy = settings;
    copy.stamp.version = ownCopy(settings.stamp.version);
    copy.euroHourPrice.text = ownCopy(settings.euroHourPrice.text);
    return copy;
}

} // namespace

BatchPipeline::BatchPipeline(const BatchColumns& columns, const CliSettings& settings, int threads)
    : m_columns(columns)
    , m_chunks(kRingChunks) {
    m_workers.resize(static_cast<std::size_t>(std::max(threads, 1)));
    for (Worker& worker : m_workers) {
        worker.settings = ownCopy(settings);
    }
    m_threads.reserve(m_workers.size());
    for (Worker& worker : m_workers) {
        m_threads.emplace_back([this, &worker] { price(worker); });
    }
}

BatchPipeline::~BatchPipeline() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_chunkFilled.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

BatchPipeline::End BatchPipeline::run(const ReadChunk& read, const WriteLines& write) {
    bool allPriced = true;
    bool inputEnded = false;
    qsizetype bytesAhead = 0; // of the chunks read and not yet written
    std::size_t filled = 0;
    for (;;) {
        // Read ahead while the ring has room; the slot at `filled` was written already.
        while (!inputEnded && filled - m_written < m_chunks.size() && bytesAhead < kRingBytes) {
            Chunk& chunk = slot(filled);
            chunk.raw.bytes.resize(0);
            chunk.raw.records.clear();
            read(chunk.raw);
            if (chunk.raw.records.empty()) {
                inputEnded = true;
                break;
            }
            bytesAhead += chunk.raw.bytes.size();
            chunk.done = false;
            chunk.allPriced = true;
            std::unique_lock lock(m_mutex);
            m_filled = ++filled;
            if (m_waitingWorkers > 0) {
                lock.unlock();
                m_chunkFilled.notify_one();
            }
        }
        if (inputEnded && m_written == filled) {
            return allPriced ? End::Priced : End::NotAllPriced;
        }
        {
            // Woken for a quarter of the ring at a time, not for every chunk.
            std::unique_lock lock(m_mutex);
            m_awaited = m_written + std::min(filled - m_written, m_chunks.size() / 4) - 1;
            m_waitingForHead = true;
            m_headDone.wait(lock, [this] { return awaitedDone(); });
            m_waitingForHead = false;
        }
        // Every chunk priced in a row from the head on: a pricing thread no longer touches it.
        for (;;) {
            Chunk& chunk = slot(m_written);
            {
                const std::lock_guard lock(m_mutex);
                if (m_written == filled || !chunk.done) {
                    break;
                }
            }
            if (!write(chunk.lines, chunk.raw.records.size())) {
                return End::WriteFailed;
            }
            allPriced = allPriced && chunk.allPriced;
            bytesAhead -= chunk.raw.bytes.size();
            chunk.done = false;
            const std::lock_guard lock(m_mutex);
            ++m_written;
        }
    }
}

void BatchPipeline::price(Worker& worker) {
    for (;;) {
        Chunk* chunk = nullptr;
        {
            std::unique_lock lock(m_mutex);
            ++m_waitingWorkers;
            m_chunkFilled.wait(lock, [this] { return m_stop || m_taken < m_filled; });
            --m_waitingWorkers;
            if (m_stop) {
                return;
            }
            chunk = &slot(m_taken++);
        }
        priceChunk(worker, *chunk);
        bool head = false;
        {
            const std::lock_guard lock(m_mutex);
            chunk->done = true;
            head = m_waitingForHead && awaitedDone();
        }
        if (head) {
            m_headDone.notify_one();
        }
    }
}

void BatchPipeline::priceChunk(Worker& worker, Chunk& chunk) const {
    // The room of the chunk's lines before serves again without an allocation.
    chunk.lines.resize(0);
    for (const RawCsvRecord& record : chunk.raw.records) {
        const RowEnd row =
            writeBatchRow(chunk.lines, m_columns, chunk.raw.bytes, record, worker.runs);
        chunk.allPriced = chunk.allPriced && row != RowEnd::NotPriced;
    }
}

} // namespace vesk::cli
