#include "data/LinhasIni.h"

bool NomeSecaoIni(QStringView linha, QString* nome) {
  const QStringView t = linha.trimmed();
  if (!t.startsWith(u'[')) return false;
  const qsizetype fecha = t.indexOf(u']');
  if (fecha < 0) return false;
  *nome = t.mid(1, fecha - 1).trimmed().toString();
  return true;
}

bool ChaveValorIni(QStringView linha, QString* chave, QString* valor) {
  const QStringView t = linha.trimmed();
  if (t.startsWith(u';') || t.startsWith(u'#')) return false;
  const qsizetype igual = t.indexOf(u'=');
  if (igual <= 0) return false;
  *chave = t.left(igual).trimmed().toString();
  QStringView v = t.mid(igual + 1).trimmed();
  if (v.size() >= 2 &&
      ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
    v = v.mid(1, v.size() - 2);
  *valor = v.toString();
  return true;
}

bool MesmoNomeIni(QStringView a, QStringView b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}
