/*
 * Holds the state of one writer run. Each Registro a writer completes goes through concluir, which
 * appends its line to the list of its kind (under the duplicate-line rule only if it is new),
 * counts it, and passes its notes and fields to registrar. registrar turns each note into a
 * NotaTruncamento carrying the item's 1-based position and code, then keeps the traced record or
 * hands it, with only its own notes, to a simulation's receber. The storage of a completed line is
 * reused by the next registro().
 */
#include "cargabal/formats/ExecucaoCarga.h"

#include <algorithm>

namespace cargabal {

// With item 5 of 100, N is 5 and the writers stop after that item; item 0 or no simulation gives
// the full count. Every list reserves room for N lines.
ExecucaoCarga::ExecucaoCarga(TVektoCargaBalItens& produtos, TVektoCargaBalModelo modelo, int versao,
                             const TVektoCargaBalProgresso& progresso, bool rastrearRegistros,
                             const OpcoesSimulacao* simulacao)
    : Produtos(produtos),
      Modelo(modelo),
      Versao(versao),
      N(simulacao && simulacao->item > 0 ? std::min(simulacao->item, produtos.Count()) : produtos.Count()),
      m_progresso(progresso),
      m_rastrearRegistros(rastrearRegistros),
      m_simulacao(simulacao) {
  for (ListaLinhas& lista : m_listas) lista.preverLinhas(N);
}

void ExecucaoCarga::registrar(TipoArquivo tipo, int indice, std::vector<NotaCampo>& notas,
                              std::vector<CampoRegistro>& campos, const QString& linha) {
  // With no notes and no tracing, the record leaves nothing behind.
  if (notas.empty() && !m_rastrearRegistros) return;
  const QString arquivo = NomeArquivo(Modelo, tipo);
  const int32_t codigo = Produtos.Items(indice).Codigo;
  // Marks where this record's notes begin, so receber gets only those.
  const size_t primeiraNota = m_notas.size();
  for (NotaCampo& nota : notas)
    m_notas.push_back({indice + 1, codigo, tipo, arquivo, nomeCampo(nota.campo), std::move(nota.valor),
                       std::move(nota.gravado), nota.motivo});
  if (!m_rastrearRegistros) return;
  RegistroRastreado registro{tipo, arquivo, indice + 1, linha, std::move(campos)};
  if (!m_simulacao || !m_simulacao->receber) {
    m_registros.push_back(std::move(registro));
  } else if (m_simulacao->item <= 0 || m_simulacao->item == indice + 1) {
    m_simulacao->receber(
        std::move(registro),
        std::span<const NotaTruncamento>(m_notas.data() + primeiraNota, m_notas.size() - primeiraNota));
  }
}

const QString& ExecucaoCarga::nomeCampo(const char* campo) {
  QString& nome = m_nomesCampos[campo];
  // isNull tells a new map entry from a name that was already converted.
  if (nome.isNull()) nome = QString::fromUtf8(campo);
  return nome;
}

bool ExecucaoCarga::concluir(TipoArquivo tipo, int indice, Registro&& registro, bool semRepetir) {
  ListaLinhas& destino = m_listas[static_cast<size_t>(tipo)];
  QString linha = registro.tomarLinha();
  // A simulation counts the lines that the duplicate-line rule does not need to see again.
  bool adicionada = true;
  // Lists under the duplicate-line rule are filled even in a simulation, because the rule needs
  // the earlier lines; plain lists are only counted there.
  if (semRepetir)
    adicionada = destino.adicionarSemRepetir(linha);
  else if (!m_simulacao)
    destino.adicionar(linha);
  if (adicionada) {
    ++m_registrosPorTipo[static_cast<size_t>(tipo)];
    registrar(tipo, indice, registro.notas(), registro.campos(), linha);
  }
  // The line's storage is kept for the next registro() only while the buffer is empty.
  if (m_buffer.isNull()) m_buffer = std::move(linha);  // the next record's line buffer
  return adicionada;
}

void ExecucaoCarga::adicionar(TipoArquivo tipo, int indice, Registro&& registro) {
  concluir(tipo, indice, std::move(registro), false);
}

void ExecucaoCarga::adicionarSemRepetir(TipoArquivo tipo, int indice, Registro&& registro) {
  concluir(tipo, indice, std::move(registro), true);
}

bool ExecucaoCarga::adicionouSemRepetir(TipoArquivo tipo, int indice, Registro&& registro) {
  return concluir(tipo, indice, std::move(registro), true);
}

void ExecucaoCarga::informar(const QString& mensagem, int32_t atual, int32_t total) {
  if (m_progresso) m_progresso(mensagem, atual, total);
}

void ExecucaoCarga::informarProduto(int indice) {
  if (!m_progresso) return;
  const TVektoCargaBalItem& item = Produtos.Items(indice);
  m_progresso(MensagemProduto(item.Codigo, item.Descricao), indice, N);
}

QString MensagemProduto(int32_t codigo, const QString& descricao) {
  // %6.6d: at least six digits after the sign.
  const int64_t valor = codigo;
  // Done in 64 bits, so the most negative int32 can be negated; -42 becomes "-000042".
  QString numero = QString::number(valor < 0 ? -valor : valor).rightJustified(6, u'0');
  if (valor < 0) numero.prepend(u'-');
  return QStringLiteral("Gerando produto ") + numero + u' ' + descricao;
}

}  // namespace cargabal
