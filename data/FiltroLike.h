#pragma once

#include <QString>
#include <optional>

// The dataset's text filter "CAMPO LIKE 'padrão'": parsed once, matched in memory. The pattern is
// data, never SQL.
class FiltroLike {
 public:
  // Empty optional when the text is not a single LIKE comparison of a field with a quoted literal.
  static std::optional<FiltroLike> Ler(const QString& filtro);

  const QString& Campo() const { return m_campo; }
  const QString& Padrao() const { return m_padrao; }

  // Letter case counts; % matches any run of characters, _ exactly one.
  bool Casa(const QString& texto) const;

 private:
  QString m_campo;
  QString m_padrao;
  bool m_prefixoSimples = false;  // "literal%" without other wildcards: a plain prefix test
  QString m_prefixo;
};
