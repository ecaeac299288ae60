// Writes the sample case document from its delimited events: make_sample <events.txt> <document.kcxp>.
#include <cstdio>

#include "platform/text/encoding.h"
#include "samples/sample_case.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_sample <events.txt> <document.kcxp>\n");
    return 2;
  }
  const int result = WriteSampleCase(text::FromUtf8(argv[1]), text::FromUtf8(argv[2]));
  if (result != 0) std::fprintf(stderr, "make_sample: the sample was not written (%d)\n", result);
  return result == 0 ? 0 : 1;
}
