/*
 * Turns a settings file into lines and looks up values in them. LinhasArquivoIni decodes and
 * splits the file. NomeSecaoIni and ChaveValorIni classify one line. ValorIni walks the lines to
 * find a key in the first section of the wanted name. Section and key names are compared ignoring
 * letter case.
 */
#include "data/LinhasIni.h"

#include <QFile>
#include <exception>

#include "data/TextoConexoes.h"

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
  // Rejects a line with no "=" and one with an empty key ("=90").
  if (igual <= 0) return false;
  *chave = t.left(igual).trimmed().toString();
  QStringView v = t.mid(igual + 1).trimmed();
  // Strips one matching pair of quotes: "\"90\"" gives 90. A lone quote or mismatched quotes stay
  // as written.
  if (v.size() >= 2 &&
      ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
    v = v.mid(1, v.size() - 2);
  *valor = v.toString();
  return true;
}

bool MesmoNomeIni(QStringView a, QStringView b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList LinhasArquivoIni(const QString& caminho) {
  QFile arquivo(caminho);
  // A missing or unreadable file gives no lines, so every lookup returns an empty value.
  if (!arquivo.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = arquivo.readAll();
  QString texto;
  try {
    texto = DecodificarArquivoConexoes(bytes, caminho);
  } catch (const std::exception&) {
    // If decoding throws, the bytes are read as UTF-8, so the lookup still runs.
    texto = QString::fromUtf8(bytes);  // reading never fails: what can be read of it
  }
  if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList linhas = texto.split(QLatin1Char('\n'));
  // Drops the empty line that a final line break would add.
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

QString ValorIni(const QStringList& linhas, QStringView secao, QStringView chave) {
  QString nome, k, v;
  bool naSecao = false;
  for (const QString& linha : linhas) {
    if (NomeSecaoIni(linha, &nome)) {
      // The first section of that name is the one read, as the Windows profile functions do.
      if (naSecao) return QString();
      naSecao = MesmoNomeIni(nome, secao);
    } else if (naSecao && ChaveValorIni(linha, &k, &v) && MesmoNomeIni(k, chave)) {
      return v;
    }
  }
  // A missing key and an empty value both return an empty string.
  return QString();
}
