/*
 * Ler parses "CAMPO LIKE 'padrão'" by hand: an identifier, the keyword in any case, and a
 * single-quoted literal where '' stands for one quote, with nothing after it. Casa uses a prefix
 * test when the pattern allows one, else the backtracking matcher.
 */
#include "data/FiltroLike.h"

namespace {

bool ehLetraNome(QChar c) {
  return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// % any run, _ one character; letter case counts. Greedy with one backtrack point per %.
bool casaCuringa(QStringView texto, QStringView padrao) {
  qsizetype t = 0, p = 0, marcaP = -1, marcaT = 0;
  while (t < texto.size()) {
    if (p < padrao.size() && padrao[p] == u'%') {
      // Stores the pattern index just after the "%", so a retry resumes there. Example: "ABXC"
      // with "A%C" retries from "B", then from "X", and then "C" matches.
      marcaP = ++p;
      marcaT = t;
    } else if (p < padrao.size() && (padrao[p] == u'_' || padrao[p] == texto[t])) {
      ++p;
      ++t;
    } else if (marcaP >= 0) {
      p = marcaP;
      t = ++marcaT;
    } else {
      return false;
    }
  }
  while (p < padrao.size() && padrao[p] == u'%') ++p;
  return p == padrao.size();
}

}  // namespace

std::optional<FiltroLike> FiltroLike::Ler(const QString& filtro) {
  const QStringView f = QStringView(filtro).trimmed();
  qsizetype i = 0;
  while (i < f.size() && ehLetraNome(f[i])) ++i;
  // A field name must start with a letter, "_" or "$", not a digit.
  if (i == 0 || f[0].isDigit()) return std::nullopt;
  FiltroLike resultado;
  resultado.m_campo = f.left(i).toString();
  while (i < f.size() && f[i].isSpace()) ++i;
  // The keyword must follow the name after optional blanks; any other word rejects the filter.
  if (f.mid(i, 4).compare(u"LIKE", Qt::CaseInsensitive) != 0) return std::nullopt;
  i += 4;
  while (i < f.size() && f[i].isSpace()) ++i;
  if (i >= f.size() || f[i] != u'\'') return std::nullopt;
  ++i;
  bool fechado = false;
  while (i < f.size()) {
    if (f[i] == u'\'') {
      if (i + 1 < f.size() && f[i + 1] == u'\'') {
        resultado.m_padrao += u'\'';
        i += 2;
        continue;
      }
      fechado = true;
      ++i;
      break;
    }
    resultado.m_padrao += f[i++];
  }
  // An unclosed quote, or any text after the closing quote, rejects the whole filter.
  if (!fechado || i != f.size()) return std::nullopt;

  // The description search always asks "prefix%": answer it without the general matcher.
  const QString& padrao = resultado.m_padrao;
  // "ARROZ%" becomes the prefix "ARROZ". "AR_OZ%" or "A%Z" keep the general matcher. A bare "%"
  // gives an empty prefix, which matches every text.
  const QStringView corpo = QStringView(padrao).chopped(padrao.endsWith(u'%') ? 1 : 0);
  if (padrao.endsWith(u'%') && !corpo.contains(u'%') && !corpo.contains(u'_')) {
    resultado.m_prefixoSimples = true;
    resultado.m_prefixo = corpo.toString();
  }
  return resultado;
}

bool FiltroLike::Casa(const QString& texto) const {
  if (m_prefixoSimples) return texto.startsWith(m_prefixo);
  return casaCuringa(texto, m_padrao);
}
