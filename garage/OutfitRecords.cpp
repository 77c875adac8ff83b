/*
 * Expands the list of kinds once more, giving each of the six records a describeRecord that
 * registers its five fields under that kind's own names.
 */
#include "garage/OutfitRecords.h"

#include "platform/core/Describe.h"

namespace tf::garage {

#define TF_DESCRIBE_OUTFIT_RECORD(Record, Ledger, Price, Image, Background, Label)                          \
  void Record::describeRecord(Fields<Record>& f) {                                                         \
    f.TF_FIELD(Ledger).TF_FIELD(Price).TF_FIELD(Image).TF_FIELD(Background).TF_FIELD(Label);               \
  }

TF_OUTFIT_KINDS(TF_DESCRIBE_OUTFIT_RECORD)

#undef TF_DESCRIBE_OUTFIT_RECORD

}  // namespace tf::garage
