#pragma once

// What a header needs to declare a record: its members, listed by a static SerialMembers() beside the
// record, and the record's two codec entry points, declared inside the class with SERIAL_RECORD and defined
// once, in the record's own .cpp, with SERIAL_DEFINE (from Platform/Json/RecordCodec.h):
//
//   // Progress.h
//   #include "Platform/Json/Record.h"
//   struct Progress {
//       int32_t level = 1;
//       static auto SerialMembers() { return serial::Members(serial::Field("lv", &Progress::level)); }
//       SERIAL_RECORD(Progress);
//   };
//
//   // Progress.cpp
//   #include "Platform/Json/RecordCodec.h"
//   SERIAL_DEFINE(Progress)
//
// The codec of a record is then generated once for the whole program, and every other unit only calls it:
// a unit that reads or writes a Progress (serial::FromText<Progress>, a list of them, a record holding one)
// includes Platform/Json/Serial.h and instantiates nothing of Progress's members. Every record declares its
// own entry points, kinds that add no members of their own included: the codec of a base does not stand in
// for a derived record, whose hooks may differ.

#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/Members.h"

namespace serial {

// Names the exact record an entry point belongs to, so that a derived record never silently uses its base's.
template <class T>
struct Exact {};

}  // namespace serial

// Declares the record's entry points as hidden friends: found only through the record itself, never by
// accident for another type.
#define SERIAL_RECORD(Type)                                                                                \
    friend void SerialRead(const ::serial::Doc& value, Type& out, ::serial::Context& context,             \
                           ::serial::Exact<Type>);                                                         \
    friend ::serial::Json SerialWrite(const Type& value, ::serial::Context& context, ::serial::Exact<Type>)
