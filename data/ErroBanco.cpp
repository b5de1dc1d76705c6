#include "data/ErroBanco.h"

#include "cargabal/modelo/NomesControle.h"

namespace {

QString UmaLinha(const QString& detalhe) {
  QString linha = detalhe.trimmed();
  linha.replace(u'\n', QStringLiteral(" - "));
  return cargabal::ComControlesNomeados(linha);
}

}  // namespace

QString ComDetalheDoFirebird(const QString& frase, const QString& detalhe) {
  // The client writes one line per entry of its status; a CR inside an entry (a trigger's own text)
  // keeps its name.
  const QString linha = UmaLinha(detalhe);
  if (linha.isEmpty()) return frase;
  return frase + QStringLiteral(" Detalhe do Firebird: ") + linha;
}

ErroBanco::ErroBanco(const QString& frase, const QString& detalhe)
    : ErroComMensagem(ComDetalheDoFirebird(frase, detalhe)),
      m_operador(UmaLinha(detalhe).isEmpty() ? frase
                                             : frase + QStringLiteral("\r\nDetalhe: ") + UmaLinha(detalhe)) {}

ErroBanco ErroBanco::ComTextoDoOperador(const QString& mensagem, const QString& operador) {
  ErroBanco erro(mensagem);
  erro.m_operador = operador;
  return erro;
}
