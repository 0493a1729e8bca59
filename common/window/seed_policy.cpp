// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/window/seed_policy.h"

#include "common/core/random_generator.h"
#include "common/core/text_to_number.h"
#include "common/ui/locale_number.h"
#include "common/ui/message_box.h"

namespace trelvane {

// Decides which seed a run uses and remembers the last generation's seed, so that checking the box
// can offer it again. Generate and SeedForRun both start from ReadSeedInForce, which separates "no
// seed wanted" from "bad seed". Text already typed is kept; only a blank field is filled.
void SeedPolicy::UseSeedChecked(bool checked) {
  if (checked && lastSeed_ && page_.EditSeed->text().trimmed().isEmpty()) {
    page_.EditSeed->setText(QString::number(*lastSeed_));
  }
}

bool SeedPolicy::ReadSeedInForce(std::optional<std::uint64_t>& seed) {
  seed.reset();
  if (!page_.CheckBoxUseSeed->isChecked()) return true;
  const QString text = page_.EditSeed->text();
  seed = ParseSeed(text.toStdString());
  if (!seed) ShowMessage(InvalidSeedMessage(text));
  return seed.has_value();
}

bool SeedPolicy::Generate(const std::function<void()>& generate) {
  std::optional<std::uint64_t> seed;
  if (!ReadSeedInForce(seed)) return false;
  if (seed) UseSeedForNextReseed(seed);
  const std::uint64_t reseeds = ReseedCount();
  // A generation refused before it reseeds must not leave its seed to the next one.
  struct WithdrawSeed {
    ~WithdrawSeed() { UseSeedForNextReseed(std::nullopt); }
  } withdraw;
  generate();
  // The count shows whether generate() really reseeded; if it refused early, the remembered and
  // displayed seed stay, yet the result is still true.
  if (ReseedCount() != reseeds) {
    lastSeed_ = LastSeed();
    page_.ShowSeed(*lastSeed_);
  }
  return true;
}

std::optional<std::uint64_t> SeedPolicy::SeedForRun() {
  std::optional<std::uint64_t> seed;
  if (!ReadSeedInForce(seed)) return std::nullopt;
  return seed ? *seed : FreshSeed();
}

}  // namespace trelvane
