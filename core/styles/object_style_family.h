// The declaration every concrete style class shares, as one macro over the class, its set and type code.
#pragma once

#include "core/styles/object_style_template.h"

// Every class: FromStyle is the same style typed as the class when its type code is the class's, else
// null; CopyData takes another style's payload only when its type matches (the flags stay); Read and
// Write are the payload's record; the journal operations move the payload's record (not the flags) and
// answer false when the transfer fails. The member definitions are in object_style_family_private.h.
// Members of the class's own (its preview, for one) follow the type code.
#define VZ_OBJECT_STYLE(Class, Set, N, ...)                                              \
  class Class : public CGObjectStyle<Set, N> {                                           \
   public:                                                                               \
    using CGObjectStyle<Set, N>::CGObjectStyle;                                          \
    Class(const Class& other) = default;                                                 \
    Class& operator=(const Class& other) = default;                                      \
    ~Class() override = default;                                                         \
    static Class* FromStyle(CGBaseObjectStyle* style);                                   \
    static const Class* FromStyle(const CGBaseObjectStyle* style);                       \
    CGBaseObjectStyle* Copy() const override;                                            \
    CGBaseObjectStyle& CopyData(const CGBaseObjectStyle& other) override;                \
    int32_t Compare(const CGBaseObjectStyle& other) const override;                      \
    uint64_t Read(SeekableStream* stream) override;                                      \
    uint64_t Write(Stream* stream) const override;                                       \
    void GetMapFills(ARRAY<CFillStyle>& fills) const override;                           \
    int32_t SetMapFills(const ARRAY<CFillStyle>& fills, int32_t start) override;         \
    void GetFills(ARRAY<CFillStyle>& fills) const override;                              \
    void SetFills(const ARRAY<CFillStyle>& fills) override;                              \
    bool IsComplete() const override;                                                    \
    bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op) override;                      \
    bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) override;                      \
    using cKCXobject::jread;                                                             \
    using cKCXobject::jwrite;                                                            \
    __VA_ARGS__                                                                          \
  };
