#include "data/ErroBanco.h"

#include "cargabal/modelo/NomesControle.h"

QString ComDetalheDoFirebird(const QString& frase, const QString& detalhe) {
  QString linha = detalhe.trimmed();
  // The client writes one line per entry of its status; a CR inside an entry (a trigger's own text)
  // keeps its name.
  linha.replace(u'\n', QStringLiteral(" - "));
  linha = cargabal::ComControlesNomeados(linha);
  if (linha.isEmpty()) return frase;
  return frase + QStringLiteral(" Detalhe do Firebird: ") + linha;
}
