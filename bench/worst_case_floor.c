/* The floor of the worst-case run as a whole process: what any program that
 * writes its documents must at least do, with nothing else computed. It builds
 * the same term table (1/i formed in the extended format, rounded to double,
 * negated for even i) and writes DOCUMENT_BYTES bytes to sum_rearranged.tex
 * and SUMMARY_BYTES bytes to suma_r.txt in the current directory, each in
 * 128-byte write calls, the last one shorter. The bytes are the table's own,
 * so the table is not optimised away.
 *
 * usage: worst_case_floor DOCUMENT_BYTES SUMMARY_BYTES
 */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kTableSize = 100000, kBlockSize = 128 };

static double table[kTableSize + 1];

static void BuildTermTable(void) {
    for (int i = 1; i <= kTableSize; ++i) {
        const double term = (double)(1.0L / (long double)i);
        table[i] = (i % 2 == 0) ? -term : term;
    }
}

/* Writes size bytes in 128-byte calls, each block taken from the table. */
static void WriteIn128ByteCalls(const char* name, long size) {
    const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) exit(1);
    const char* const source = (const char*)(table + 1);
    const long sourceSize = (long)(kTableSize * sizeof(double));
    char block[kBlockSize];
    for (long at = 0; at < size; at += kBlockSize) {
        const long part = size - at < kBlockSize ? size - at : kBlockSize;
        memcpy(block, source + at % (sourceSize - kBlockSize), (size_t)part);
        if (write(fd, block, (size_t)part) != part) exit(1);
    }
    if (close(fd) != 0) exit(1);
}

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    BuildTermTable();
    WriteIn128ByteCalls("sum_rearranged.tex", atol(argv[1]));
    WriteIn128ByteCalls("suma_r.txt", atol(argv[2]));
    return 0;
}
